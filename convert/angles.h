// Degrees, as the converter's angles are written.
#pragma once

namespace svgfilter::convert {

struct SinCos {
  double sin;
  double cos;
};

// sin and cos of an angle in degrees; whole quarter turns are exact, so
// rotate(90) maps axes onto axes and an arc's quarter points land exactly.
SinCos sinCosDegrees(double degrees) noexcept;

// The angle moved into [0, 360) by whole turns (any magnitude, in one step).
double normaliseDegrees(double degrees) noexcept;

double radiansToDegrees(double radians) noexcept;

}  // namespace svgfilter::convert

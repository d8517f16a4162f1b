/*
 * Reduces angles by whole turns before working on them, so that sine and cosine can come from an
 * exact table at multiples of 90 degrees and from the library elsewhere.
 */
#include "convert/angles.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace svgfilter::convert {

SinCos sinCosDegrees(double degrees) noexcept {
  constexpr std::array<SinCos, 4> kQuarterTurns = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
  const double turn = std::fmod(degrees, 360.0);
  const double quarters = turn / 90.0;
  if (quarters == std::floor(quarters)) {
    // A negative angle leaves a negative remainder, which the added 4 lifts into the table: -450
    // reduces to -90, giving -1 quarter and index 3, sine -1 and cosine 0.
    const int index = (static_cast<int>(quarters) % 4 + 4) % 4;
    return kQuarterTurns[static_cast<std::size_t>(index)];
  }
  const double radians = turn * (std::numbers::pi / 180.0);
  return {std::sin(radians), std::cos(radians)};
}

double normaliseDegrees(double degrees) noexcept {
  const double turn = std::fmod(degrees, 360.0);
  const double positive = turn < 0 ? turn + 360.0 : turn;
  // -1e-20 + 360 rounds to 360, which is a whole turn: 0.
  return positive >= 360.0 ? 0.0 : positive;
}

double radiansToDegrees(double radians) noexcept { return radians * (180.0 / std::numbers::pi); }

}  // namespace svgfilter::convert

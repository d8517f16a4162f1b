/*
 * Builds the converter's affine matrices from SVG transform steps and answers questions about
 * their shape. fromTransformList multiplies the steps that fromTransform translates one by one.
 * The shape tests compare against a tolerance scaled by the matrix's own entries, so they judge
 * very large and very small scales alike, and they ignore the translation.
 */
#include "convert/matrix.h"

#include <cmath>
#include <numbers>

#include "convert/angles.h"

namespace svgfilter::convert {
namespace {

// Rounding noise of composed steps, relative to the matrix's size, below
// which a rotation or skew part counts as none.
constexpr double kAlignmentTolerance = 1e-12;

// The remainder is exact, so large angles lose nothing before the conversion to radians: 405
// degrees is taken as 45.
double tanDegrees(double degrees) noexcept { return std::tan(std::fmod(degrees, 360.0) * (std::numbers::pi / 180.0)); }

}  // namespace

Matrix Matrix::rotation(double degrees) noexcept {
  const SinCos t = sinCosDegrees(degrees);
  return {t.cos, t.sin, -t.sin, t.cos, 0, 0};
}

Matrix Matrix::rotation(double degrees, Point centre) noexcept {
  return translation(centre.x, centre.y) * rotation(degrees) * translation(-centre.x, -centre.y);
}

Matrix Matrix::skewX(double degrees) noexcept { return {1, 0, tanDegrees(degrees), 1, 0, 0}; }

Matrix Matrix::skewY(double degrees) noexcept { return {1, tanDegrees(degrees), 0, 1, 0, 0}; }

Matrix Matrix::fromTransform(const svgread::SvgTransform& step) noexcept {
  const auto& v = step.values;
  switch (step.kind) {
    case svgread::SvgTransformKind::kTranslate: return translation(v[0], v[1]);
    case svgread::SvgTransformKind::kScale: return scaling(v[0], v[1]);
    case svgread::SvgTransformKind::kRotate: return rotation(v[0], {v[1], v[2]});
    case svgread::SvgTransformKind::kSkewX: return skewX(v[0]);
    case svgread::SvgTransformKind::kSkewY: return skewY(v[0]);
    case svgread::SvgTransformKind::kMatrix: return {v[0], v[1], v[2], v[3], v[4], v[5]};
  }
  // A kind outside the cases above becomes a step that changes nothing.
  return identity();
}

Matrix Matrix::fromTransformList(const svgread::SvgTransformList& list) noexcept {
  Matrix result;
  // For translate(10, 0) scale(2) the point (1, 0) is first scaled to (2, 0), then moved to (12,
  // 0).
  for (const svgread::SvgTransform& step : list.steps) result = result * fromTransform(step);
  return result;
}

double Matrix::lengthScale() const noexcept { return std::sqrt(std::fabs(determinant())); }

double Matrix::scaleX() const noexcept { return std::hypot(a, b); }

double Matrix::scaleY() const noexcept { return std::hypot(c, d); }

// Only the image of the x axis counts: scaling(1, -1) gives 0, scaling(-1, 1) gives 180.
double Matrix::rotationDegrees() const noexcept { return radiansToDegrees(std::atan2(b, a)); }

bool Matrix::isAxisAligned() const noexcept {
  const double size = std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d);
  // The comparison includes equality, so a matrix whose four entries are all 0 counts as aligned.
  return std::fabs(b) + std::fabs(c) <= kAlignmentTolerance * size;
}

bool Matrix::isSimilarity() const noexcept {
  const double size = std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d);
  const double turning = std::fabs(a - d) + std::fabs(b + c);    // rotation × uniform scale
  const double reflecting = std::fabs(a + d) + std::fabs(b - c);  // the same, mirrored
  // scaling(2, -2) has turning 4 and reflecting 0 and passes; scaling(2, 3) has 1 and 5 and fails.
  return std::fmin(turning, reflecting) <= kAlignmentTolerance * size;
}

bool Matrix::isFinite() const noexcept {
  return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e) &&
         std::isfinite(f);
}

}  // namespace svgfilter::convert

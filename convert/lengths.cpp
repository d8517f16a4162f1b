/*
 * Turns lengths into pixel numbers, through a table of per-unit functions or, for percentages,
 * through the viewport's side or diagonal. toPixels chooses between the two and writes the result
 * over the length's own number. Since unit and percentage mark stay, a second call on the same
 * length converts it again, so a caller that may meet a length twice has to pass a copy.
 * truncateToInt32 stands apart and brings doubles into the 32-bit range.
 */
#include "convert/lengths.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/win32/screen.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

using UnitScale = double (*)(double value, double dpi, double emSize);

// Indexed by SvgLengthUnit.
constexpr std::array<UnitScale, 9> kUnitScales = {
    [](double v, double dpi, double) { return v * dpi; },                         // in
    [](double v, double, double em) { return v * em; },                           // em
    [](double v, double, double em) { return v * em * 0.5; },                     // ex
    [](double v, double, double) { return v; },                                   // px
    [](double v, double dpi, double) { return v * dpi / 6; },                     // pc
    [](double v, double dpi, double) { return v * dpi / 72; },                    // pt
    [](double v, double dpi, double) { return v * dpi * 0.39370078740157477; },   // cm
    [](double v, double dpi, double) { return v * dpi * 0.03937007874015748; },   // mm
    [](double v, double, double) { return v; },                                   // user units
};
// Holds the table's size to the last unit; the order of the entries is not checked and must follow
// the enum by hand.
static_assert(kUnitScales.size() == std::size_t(svgread::SvgLengthUnit::kUser) + 1);

// √(w² + h²) / √2. The square sum is formed exactly in 64-bit unsigned
// integers: each square is below 2^62, so the sum of two cannot overflow
// (a 32-bit sum would already overflow for sides above 46 340 and turn
// negative).
double normalisedDiagonal(std::int32_t width, std::int32_t height) noexcept {
  const auto square = [](std::int32_t side) {
    // Negating after the widening also works for the lowest 32-bit value, whose magnitude has no
    // 32-bit signed form.
    const std::uint64_t magnitude = side < 0 ? 0 - static_cast<std::uint64_t>(side) : static_cast<std::uint64_t>(side);
    return magnitude * magnitude;
  };
  return std::sqrt(static_cast<double>(square(width) + square(height))) / std::numbers::sqrt2;
}

double percentageInPixels(double value, LengthAxis axis, LengthMode mode, std::int32_t viewWidth,
                          std::int32_t viewHeight) noexcept {
  // 10 percent of a 300 by 400 viewport: the diagonal is 500 / √2 = 353.55, which gives 35.36.
  if (mode == LengthMode::kNonDirectional) return value * 0.01 * normalisedDiagonal(viewWidth, viewHeight);
  return value * (axis == LengthAxis::kVertical ? viewHeight : viewWidth) / 100;
}

}  // namespace

std::int32_t toPixels(svgread::SvgLength& length, LengthAxis axis, LengthMode mode, double emSize,
                      std::int32_t viewWidth, std::int32_t viewHeight) noexcept {
  const double dpi = win32::screenPixelsPerInch(axis == LengthAxis::kVertical ? win32::ScreenAxis::kVertical
                                                                               : win32::ScreenAxis::kHorizontal);
  // Tested before the unit, so a percentage never reaches the unit table.
  if (length.isPercent == 1) {
    length.value = percentageInPixels(length.value, axis, mode, viewWidth, viewHeight);
    return kOk;
  }
  const auto unit = static_cast<std::size_t>(length.unit);
  // A unit beyond the table leaves the number as it is, and the result is still kOk.
  if (unit < kUnitScales.size()) length.value = kUnitScales[unit](length.value, dpi, emSize);
  return kOk;
}

std::int32_t truncateToInt32(double value) noexcept {
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  // Not-a-number fails both range tests below and would reach the cast, which is undefined for it
  // as for values out of range.
  if (std::isnan(value)) return 0;
  if (value <= kLowest) return std::numeric_limits<std::int32_t>::min();
  if (value >= kHighest) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

}  // namespace svgfilter::convert

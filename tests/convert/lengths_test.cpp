/*
 * Checks the conversion of lengths to pixels and the narrowing of doubles to 32-bit integers. The
 * length tests are tables of cases passed through one helper, which converts a copy and also
 * confirms that the unit and the percent mark are left alone. The narrowing test compares results
 * directly, including values beyond the integer range.
 */
#include "convert/lengths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

using svgread::SvgLength;
using svgread::SvgLengthUnit;

struct LengthCase {
  const char* name;
  SvgLength length;
  LengthAxis axis;
  LengthMode mode;
  double pixels;
};

double converted(const LengthCase& c, double emSize, std::int32_t viewWidth, std::int32_t viewHeight) {
  // The conversion overwrites the number in place, so it works on a copy and the case stays
  // available for the comparisons below.
  SvgLength length = c.length;
  EXPECT_EQ(toPixels(length, c.axis, c.mode, emSize, viewWidth, viewHeight), kOk);
  // Only the number changes.
  EXPECT_EQ(length.unit, c.length.unit);
  EXPECT_EQ(length.isPercent, c.length.isPercent);
  return length.value;
}

constexpr auto kX = LengthAxis::kHorizontal;
constexpr auto kY = LengthAxis::kVertical;
constexpr auto kDirectional = LengthMode::kDirectional;
constexpr auto kSize = LengthMode::kNonDirectional;

// The font size of 10 makes 2em equal 20 and 1ex half the font size, 5. A point is 96 / 72 pixels
// and a pica is twelve points, so 16.
TEST(ToPixels, ScalesEachUnitAt96PixelsPerInchAndFontSize10) {
  const LengthCase kCases[] = {
      {"1in", {SvgLengthUnit::kIn, 1}, kX, kDirectional, 96},
      {"1in vertical", {SvgLengthUnit::kIn, 1}, kY, kSize, 96},
      {"2em", {SvgLengthUnit::kEm, 2}, kX, kDirectional, 20},
      {"1ex", {SvgLengthUnit::kEx, 1}, kY, kDirectional, 5},
      {"7px", {SvgLengthUnit::kPx, 7}, kX, kDirectional, 7},
      {"1pc", {SvgLengthUnit::kPc, 1}, kX, kDirectional, 16},
      {"1pt", {SvgLengthUnit::kPt, 1}, kX, kDirectional, 96.0 / 72},
      {"2.54cm", {SvgLengthUnit::kCm, 2.54}, kX, kDirectional, 96},
      {"25.4mm", {SvgLengthUnit::kMm, 25.4}, kY, kSize, 96},
      {"-3", {SvgLengthUnit::kUser, -3}, kX, kDirectional, -3},
  };
  for (const LengthCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(converted(c, 10, 200, 100), c.pixels, 1e-12);
  }
}

// A position takes its percentage from its own axis: 50% is 100 across and 50 down. A size uses
// the viewport's diagonal over √2 on either axis, so width and height give the same result.
TEST(ToPixels, ResolvesPercentagesAgainstTheViewport) {
  const LengthCase kCases[] = {
      {"x 50%", {SvgLengthUnit::kUser, 50, 1}, kX, kDirectional, 100},
      {"y 50%", {SvgLengthUnit::kUser, 50, 1}, kY, kDirectional, 50},
      // 0.1 × √(200² + 100²) / √2
      {"width 10%", {SvgLengthUnit::kUser, 10, 1}, kX, kSize, 15.811388300841896},
      {"height 10%", {SvgLengthUnit::kUser, 10, 1}, kY, kSize, 15.811388300841896},
  };
  for (const LengthCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(converted(c, 10, 200, 100), c.pixels, 1e-12);
  }
}

TEST(ToPixels, FormsTheDiagonalOfLargeViewportsWithoutOverflow) {
  // 60000² + 60000² is past 2^31: a 32-bit square sum would turn negative.
  const LengthCase tenPercent{"10%", {SvgLengthUnit::kUser, 10, 1}, kX, kSize, 0};
  EXPECT_NEAR(converted(tenPercent, 0, 60000, 60000), 6000, 1e-9);
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  EXPECT_NEAR(converted(tenPercent, 0, kMax, kMax), 0.1 * kMax, 1e-3);
  // The smallest 32-bit integer has no positive counterpart, so it is widened to double before the
  // sign is changed.
  EXPECT_NEAR(converted(tenPercent, 0, kMin, 0), 0.1 * -double(kMin) / std::sqrt(2.0), 1e-3);
}

// Converting a double outside the integer range is undefined in C++, so such values must be caught
// first: they go to the nearest limit, and NaN becomes 0.
TEST(TruncateToInt32, TruncatesTowardZeroAndSaturates) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    double value;
    std::int32_t truncated;
  } kCases[] = {
      {0, 0},       {2.9, 2},    {-2.9, -2},     {3e9, kMax},
      {-3e9, kMin}, {1e300, kMax}, {-INFINITY, kMin}, {NAN, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(truncateToInt32(c.value), c.truncated);
  }
}

}  // namespace
}  // namespace svgfilter::convert

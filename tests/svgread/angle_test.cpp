/*
 * Runs parseAngle over a table of accepted and rejected texts and checks the code, value and unit
 * for each. A number without a unit counts as degrees, units ignore letter case and outer white
 * space is allowed, while a plus sign, an exponent or a second point is refused.
 */
#include "svgread/angle.h"

#include <gtest/gtest.h>

#include <string>

#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

struct AngleCase {
  std::string_view text;
  std::int32_t code;
  SvgAngle expected;
};

TEST(ParseAngle, ReadsANumberAndAnOptionalUnit) {
  // No accepted row yields 7, and the failing rows expect the preset back, so the table catches
  // both a result that was never stored and a rejected text that still changed the angle.
  constexpr SvgAngle kPreset{7, SvgAngleUnit::kGrad};
  constexpr AngleCase kCases[] = {
      {"90", kOk, {90, SvgAngleUnit::kDeg}},
      {"1.5rad", kOk, {1.5, SvgAngleUnit::kRad}},
      {"100grad", kOk, {100, SvgAngleUnit::kGrad}},
      {"-45.5deg", kOk, {-45.5, SvgAngleUnit::kDeg}},
      {" 30 DEG ", kOk, {30, SvgAngleUnit::kDeg}},
      {".5", kOk, {0.5, SvgAngleUnit::kDeg}},
      {"90 degrees", kBadValue, kPreset},
      {"abc", kBadValue, kPreset},
      {"+90", kBadValue, kPreset},
      {"-", kBadValue, kPreset},
      {".", kBadValue, kPreset},
      {"1.2.3", kBadValue, kPreset},
      {"1e2", kBadValue, kPreset},
      {"", kBadValue, kPreset},
  };
  for (const AngleCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgAngle angle = kPreset;
    EXPECT_EQ(parseAngle(c.text, angle), c.code);
    EXPECT_EQ(angle.value, c.expected.value);
    EXPECT_EQ(angle.unit, c.expected.unit);
  }
}

}  // namespace
}  // namespace svgfilter::svgread

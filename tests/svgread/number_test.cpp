/*
 * Covers the three layers of number reading. toNumber converts whatever decimal number a text
 * starts with and reports no error, checkNumber decides whether a whole text is a plain number,
 * and readNumberProperty stores a value only when that stricter check passes. Range limits are
 * tested for double and for float.
 */
#include "svgread/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ToNumberCase {
  std::string_view text;
  double expected;
};

TEST(ToNumber, ReadsTheLeadingDecimalNumberLikeAtof) {
  // Conversion stops at the first character that cannot continue the number, and a text without a
  // leading number gives 0, so a caller cannot tell "abc" from "0". In the last two rows the
  // exponent is far too long for an int, and its sign decides between infinity and zero.
  constexpr ToNumberCase kCases[] = {
      {"12", 12},
      {" \t\r\n-3.5e2xyz", -350},
      {"+.5", 0.5},
      {"5.", 5},
      {"1E3", 1000},
      {"2e-2", 0.02},
      // An exponent without digits is not part of the number.
      {"1e", 1},
      {"1e+", 1},
      {"7px", 7},
      // No leading number.
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {".", 0},
      {"- 5", 0},
      // No special forms of strtod, whatever the locale.
      {"inf", 0},
      {"nan", 0},
      {"0x10", 0},
      // Beyond the range of double: infinities and zero, never NaN.
      {"1e400", kInfinity},
      {"-1e400", -kInfinity},
      {"1e-400", 0},
      {"0.0001e99999999999999999999", kInfinity},
      {"123456789e-99999999999999999999", 0},
  };
  for (const ToNumberCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(toNumber(c.text), c.expected);
  }
}

TEST(ToNumber, ReadsLongNumbersWhole) {
  // A 1 with 400 zeros is 1e400, above the largest double of about 1.8e308. The tiny value below
  // is 1e-401, under the smallest one of about 4.9e-324, and becomes zero.
  const std::string huge = "1" + std::string(400, '0');
  EXPECT_EQ(toNumber(huge), kInfinity);
  const std::string tiny = "0." + std::string(400, '0') + "1";
  EXPECT_EQ(toNumber(tiny), 0.0);
  const std::string digits = "3.14159265358979323846264338327950288419716939937510";
  EXPECT_EQ(toNumber(digits), 3.141592653589793);
  // The 40 leading zeros add nothing to the value, so the result is 25 followed by 30 zeros.
  // Counting them as significant digits would spoil the magnitude.
  const std::string longInteger = std::string(40, '0') + "25" + std::string(30, '0');
  EXPECT_EQ(toNumber(longInteger), 25e30);
}

struct CheckNumberCase {
  std::string_view text;
  std::int32_t expected;
};

TEST(CheckNumber, AcceptsOnlyPlainNumbers) {
  // Signs other than one leading minus, exponents and units are refused, although toNumber would
  // read a value from each such text. A digit on one side of the point is enough, and white space
  // may surround the number but not split it.
  constexpr CheckNumberCase kCases[] = {
      {"5", kOk},       {"-.5", kOk},       {"0.25", kOk},        {"5.", kOk},
      {" 5 ", kOk},     {"+5", kBadValue},  {"1e5", kBadValue},   {"5-", kBadValue},
      {".", kBadValue}, {"-", kBadValue},   {"1.2.3", kBadValue}, {"1 2", kBadValue},
      {"", kBadValue},  {" \t", kBadValue}, {"5px", kBadValue},   {"--5", kBadValue},
  };
  for (const CheckNumberCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(checkNumber(c.text), c.expected);
  }
}

TEST(ReadNumberProperty, StoresCheckedNumbersAndKeepsTheFieldOnFailure) {
  double miterLimit = 4.0;
  EXPECT_EQ(readNumberProperty("10.5", miterLimit), kOk);
  EXPECT_EQ(miterLimit, 10.5);
  // toNumber alone would read "1e5" as 100000; the check comes first, so the field keeps 10.5.
  EXPECT_EQ(readNumberProperty("1e5", miterLimit), kBadValue);
  EXPECT_EQ(miterLimit, 10.5);

  float opacity = 1.0f;
  EXPECT_EQ(readNumberProperty("1.5", opacity), kOk);  // no clamping
  EXPECT_EQ(opacity, 1.5f);
  EXPECT_EQ(readNumberProperty("50%", opacity), kBadValue);
  EXPECT_EQ(opacity, 1.5f);
}

TEST(ReadNumberProperty, StoresFloatsBeyondTheirRangeAsInfinity) {
  float opacity = 1.0f;
  // The value 1e40 fits a double but exceeds the largest float, about 3.4e38, so the infinity
  // arises when the number is narrowed. It is written out in digits because an exponent would be
  // refused.
  EXPECT_EQ(readNumberProperty("1" + std::string(40, '0'), opacity), kOk);
  EXPECT_EQ(opacity, std::numeric_limits<float>::infinity());
  EXPECT_EQ(readNumberProperty("-1" + std::string(40, '0'), opacity), kOk);
  EXPECT_EQ(opacity, -std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace svgfilter::svgread

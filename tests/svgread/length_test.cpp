/*
 * Runs the parsers for lengths, numbers with an optional percent sign and lists of lengths over
 * tables of texts. Each output starts from a preset value, so one comparison serves both outcomes:
 * the parsed value on success, the untouched preset on failure. The comma check that guards lists
 * is also tested by itself.
 */
#include "svgread/length.h"

#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;
using Unit = SvgLengthUnit;

// Failed parsers must leave this in place.
constexpr SvgLength kPresetLength{Unit::kPc, 99.0, 1};

// On failure the expected length is the preset, not an empty one.
struct LengthCase {
  std::string_view text;
  std::int32_t code;
  SvgLength expected;
};

TEST(ParseLength, ReadsNumberAndUnitSuffix) {
  // A percentage is not a unit: "12%" has user units and the flag set to 1. The suffix begins
  // where the number ends, and an e counts as an exponent only with digits after it. So "1e2px" is
  // 100 px and "1.5EM" is 1.5 em, while "5e" leaves the suffix "e", which names no unit.
  constexpr LengthCase kCases[] = {
      {"12", kOk, {Unit::kUser, 12, 0}},
      {"12%", kOk, {Unit::kUser, 12, 1}},
      {"1.5EM", kOk, {Unit::kEm, 1.5, 0}},
      {"2ex", kOk, {Unit::kEx, 2, 0}},
      {"1e2px", kOk, {Unit::kPx, 100, 0}},
      {".5in", kOk, {Unit::kIn, 0.5, 0}},
      {"3Pc", kOk, {Unit::kPc, 3, 0}},
      {"-4pt", kOk, {Unit::kPt, -4, 0}},
      {"  3cm", kOk, {Unit::kCm, 3, 0}},
      {"7mm", kOk, {Unit::kMm, 7, 0}},
      // The number part is not checked.
      {"+5", kOk, {Unit::kUser, 5, 0}},
      {"1e2", kOk, {Unit::kUser, 100, 0}},
      // White space after the number shortens the suffix from its end.
      {"12 ", kOk, {Unit::kUser, 12, 0}},
      {"12px\t", kOk, {Unit::kPx, 12, 0}},
      {"12 px", kUnknownAttribute, kPresetLength},
      {"12qq", kUnknownAttribute, kPresetLength},
      {"12%%", kUnknownAttribute, kPresetLength},
      {"5e", kUnknownAttribute, kPresetLength},
      {"px", kUnknownAttribute, kPresetLength},
      {"", kUnknownAttribute, kPresetLength},
      {"  ", kUnknownAttribute, kPresetLength},
  };
  for (const LengthCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgLength length = kPresetLength;
    EXPECT_EQ(parseLength(c.text, length), c.code);
    EXPECT_EQ(length.unit, c.expected.unit);
    EXPECT_EQ(length.value, c.expected.value);
    EXPECT_EQ(length.isPercent, c.expected.isPercent);
  }
}

struct NumberPercentCase {
  std::string_view text;
  std::int32_t code;
  SvgNumberPercent expected;
};

TEST(ParseNumberPercent, AcceptsUnsignedNumbersAndPercentages) {
  constexpr SvgNumberPercent kPreset{99.0, 1};
  // Stricter than parseLength: a sign, a unit or a trailing space is refused, though leading
  // spaces pass. An upper-case E is refused too, so "2E3" fails where "1e-3" is read as 0.001.
  constexpr NumberPercentCase kCases[] = {
      {"2", kOk, {2, 0}},
      {"50%", kOk, {50, 1}},
      {".5", kOk, {0.5, 0}},
      {"  7", kOk, {7, 0}},
      // A lower-case 'e' ends the check: the rest is left to toNumber.
      {"1e-3", kOk, {0.001, 0}},
      {"1e5%", kOk, {1e5, 0}},
      {"-1", kBadValue, kPreset},
      {"+1", kBadValue, kPreset},
      {"2px", kBadValue, kPreset},
      {"7 ", kBadValue, kPreset},
      {"2E3", kBadValue, kPreset},
      {"1.2.3", kBadValue, kPreset},
      {"50%%", kBadValue, kPreset},
      {"", kBadValue, kPreset},
      {" ", kBadValue, kPreset},
  };
  for (const NumberPercentCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgNumberPercent number = kPreset;
    EXPECT_EQ(parseNumberPercent(c.text, number), c.code);
    EXPECT_EQ(number.value, c.expected.value);
    EXPECT_EQ(number.isPercent, c.expected.isPercent);
  }
}

struct CommasCase {
  std::string_view text;
  bool expected;
};

TEST(CheckListCommas, RejectsLeadingAndDoubledCommas) {
  // A comma needs an item before it, and white space between two commas does not count as one. A
  // single comma at the end is accepted.
  constexpr CommasCase kCases[] = {
      {",1 2", false}, {" ,1", false}, {"1,,2", false}, {"1 , , 2", false},
      {"1, 2,", true}, {"1,2", true},  {"1 2", true},   {"", true},
  };
  for (const CommasCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(checkListCommas(c.text), c.expected);
  }
}

// The expected text comes from describe and shows the kind of the list before its items.
struct LengthListCase {
  std::string_view text;
  std::int32_t code;
  std::string_view expected;
};

TEST(ParseLengthList, ReadsEveryLengthOrLeavesTheListAlone) {
  // The last row fails only at its fifth item, "px", after four good ones, and still none of them
  // reaches the list. A misplaced comma gives kBadValue, while an unreadable item passes on the
  // code of parseLength.
  constexpr LengthListCase kCases[] = {
      {"5 10,15%\t2mm", kOk, "kind=1 5 10 15% 2mm"},
      {"5, 5,", kOk, "kind=1 5 5"},
      {"", kOk, "kind=1 "},
      {"5,,5", kBadValue, "kind=0 3px"},
      {",5", kBadValue, "kind=0 3px"},
      {"5 qq", kUnknownAttribute, "kind=0 3px"},
      {"5 1 2px 3 px", kUnknownAttribute, "kind=0 3px"},
  };
  for (const LengthListCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgLengthList list;
    // The item of 3 px makes both outcomes visible: success replaces it and sets the kind to 1,
    // failure keeps it and kind 0. An empty text is a success, so it clears the list.
    ASSERT_EQ(list.items.append({Unit::kPx, 3, 0}), kOk);
    EXPECT_EQ(parseLengthList(c.text, list), c.code);
    EXPECT_EQ(describe(list), c.expected);
  }
}

TEST(ParseLengthList, GrowsPastItsFirstBlock) {
  std::string text;
  for (int i = 1; i <= 35; ++i) text += std::to_string(i) + " ";
  SvgLengthList list;
  ASSERT_EQ(parseLengthList(text, list), kOk);
  ASSERT_EQ(list.items.count(), 35);
  EXPECT_EQ(list.items[34].value, 35);
  // The 35 items outgrow 10 and then 30, so the block ends at 50.
  EXPECT_EQ(list.items.capacity(), 50);  // 10, then steps of 20
}

}  // namespace
}  // namespace svgfilter::svgread

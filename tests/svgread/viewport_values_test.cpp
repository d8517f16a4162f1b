/*
 * Parses viewBox and preserveAspectRatio texts and checks the stored fields along with the result
 * code. Refused texts must leave the destination at its preset values, so the rows for failures
 * expect the preset back.
 */
#include "svgread/viewport_values.h"

#include <gtest/gtest.h>

#include <string>

#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

struct ViewBoxCase {
  std::string_view text;
  std::int32_t code;
  SvgViewBox expected;
};

// The preset has four different non-zero numbers, so a parser that stores some fields before it
// meets a bad one is caught. Exponents and units are refused, as is a width or height that is not
// above zero.
TEST(ParseViewBox, NeedsFourPlainNumbersAndAPositiveSize) {
  constexpr SvgViewBox kPreset{1, 2, 3, 4};
  constexpr ViewBoxCase kCases[] = {
      {"0 0 100 50", kOk, {0, 0, 100, 50}},
      {"0,0,100,50", kOk, {0, 0, 100, 50}},
      {" -10, -20.5 ,100\t.5 ", kOk, {-10, -20.5, 100, 0.5}},
      {"0 0 100", kBadValue, kPreset},
      {"0 0 100 50 1", kBadValue, kPreset},
      {"0 0 0 50", kBadValue, kPreset},
      {"0 0 100 -50", kBadValue, kPreset},
      {"0 0 1e2 50", kBadValue, kPreset},
      {"0 0 100px 50", kBadValue, kPreset},
      {"", kBadValue, kPreset},
      {" , ", kBadValue, kPreset},
  };
  for (const ViewBoxCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgViewBox viewBox = kPreset;
    EXPECT_EQ(parseViewBox(c.text, viewBox), c.code);
    EXPECT_EQ(viewBox.minX, c.expected.minX);
    EXPECT_EQ(viewBox.minY, c.expected.minY);
    EXPECT_EQ(viewBox.width, c.expected.width);
    EXPECT_EQ(viewBox.height, c.expected.height);
  }
}

struct AspectRatioCase {
  std::string_view text;
  std::int32_t code;
  SvgAspectRatio expected;
};

// Alignments count x first, then y: xMinYMin is 1, xMinYMid 1 + 3 = 4 and xMaxYMax 1 + 2 + 6 = 9.
// A bad second word refuses the whole text, so "xMinYMin bogus" must not leave align at 1, but
// words after meet or slice are ignored.
TEST(ParseAspectRatio, ReadsAlignmentAndMeetOrSlice) {
  constexpr SvgAspectRatio kPreset{};
  constexpr AspectRatioCase kCases[] = {
      {"xMinYMax slice", kOk, {7, kSlice}},
      {"XMAXYMAX MEET", kOk, {9, kMeet}},
      {"xMinYMin,slice extra", kOk, {1, kSlice}},
      {"xMinYMid", kOk, {4, kMeet}},
      // After "none" nothing is read.
      {"none slice", kOk, {kAlignNone, kMeet}},
      {"none bogus", kOk, {kAlignNone, kMeet}},
      {"", kUnknownAttribute, kPreset},
      {" , ", kUnknownAttribute, kPreset},
      {"defer xMidYMid", kBadValue, kPreset},
      {"xMinYMin bogus", kBadValue, kPreset},
      {"middle", kBadValue, kPreset},
  };
  for (const AspectRatioCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgAspectRatio aspectRatio;
    EXPECT_EQ(parseAspectRatio(c.text, aspectRatio), c.code);
    EXPECT_EQ(aspectRatio.align, c.expected.align);
    EXPECT_EQ(aspectRatio.meetOrSlice, c.expected.meetOrSlice);
  }
}

// The parser's failure rows rely on these defaults, since they start from a value that was only
// constructed.
TEST(SvgAspectRatio, IsPresetToXMidYMidMeet) {
  const SvgAspectRatio preset;
  EXPECT_EQ(preset.align, kAlignXMidYMid);
  EXPECT_EQ(preset.meetOrSlice, kMeet);
}

}  // namespace
}  // namespace svgfilter::svgread

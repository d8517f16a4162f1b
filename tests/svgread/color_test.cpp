/*
 * Checks what the colour and paint parsers store, and also what they leave untouched. Each case
 * starts from a preset colour, runs one parser, and compares the return code and the text from
 * describe with the expected ones. The presets are values the inputs do not produce by themselves,
 * so leftovers are visible. parseRgb is strict, parseColor falls back to keeping the text as a
 * keyword, and parsePaint and readStopColor add a type in front, each with its own numbering.
 */
#include "svgread/color.h"

#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;

struct ColorCase {
  std::string_view text;
  std::int32_t code;
  // Written in the format of describe, so a change to that format breaks these tables.
  std::string_view expected;
};

// Every case starts from this colour, so that what a parser leaves alone shows.
SvgColor presetColor() {
  // In the descriptions this shows as form=2 rgb=7,8,9 text="old". A 7, 8 or 9 in an expectation
  // therefore usually marks a component the parser did not write.
  SvgColor color;
  color.red = {7, 0};
  color.green = {8, 0};
  color.blue = {9, 0};
  color.form = SvgColorForm::kKeyword;
  EXPECT_EQ(color.text.assign("old"), kOk);
  return color;
}

// Empty places are skipped rather than counted, so the 5 in "rgb(,,5)" lands in red. White space
// is accepted after a comma or the opening parenthesis, but not before a comma or the closing one.
// Even "rgb(1,2,3)x", where all three components could be read, leaves 7,8,9, so nothing may be
// stored until the whole text is accepted.
TEST(ParseRgb, ReadsUpToThreeComponents) {
  constexpr ColorCase kCases[] = {
      {"rgb(1,2,3)", kOk, "form=1 rgb=1,2,3 text=null"},
      {"RGB(100%,0%,0%)", kOk, "form=1 rgb=100%,0%,0% text=null"},
      {"rgb( 1,\t2, 3)", kOk, "form=1 rgb=1,2,3 text=null"},
      // Components that are not given keep their values.
      {"rgb(1,2)", kOk, "form=1 rgb=1,2,9 text=null"},
      {"rgb(,,5)", kOk, "form=1 rgb=5,8,9 text=null"},
      // The rest fails and changes nothing.
      {"rgb(1,2,3)x", kBadValue, "form=2 rgb=7,8,9 text=\"old\""},
      {"rgb(1 ,2,3)", kBadValue, "form=2 rgb=7,8,9 text=\"old\""},
      {"rgb(1,2,3 )", kBadValue, "form=2 rgb=7,8,9 text=\"old\""},
      {"rgb(1,-2,3)", kBadValue, "form=2 rgb=7,8,9 text=\"old\""},
      {"rgb(1,2,3,4)", kBadValue, "form=2 rgb=7,8,9 text=\"old\""},
      {"rgb()", kBadValue, "form=2 rgb=7,8,9 text=\"old\""},
      {"rgb(1,2,3", kBadValue, "form=2 rgb=7,8,9 text=\"old\""},
      {"rgb 1,2,3)", kBadValue, "form=2 rgb=7,8,9 text=\"old\""},
      {"#010203", kBadValue, "form=2 rgb=7,8,9 text=\"old\""},
  };
  for (const ColorCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgColor color = presetColor();
    EXPECT_EQ(parseRgb(c.text, color), c.code);
    EXPECT_EQ(describe(color), c.expected);
  }
}

// Neither hex digits nor keywords are checked at this stage, and a broken rgb() is kept as a
// keyword, as "rgb(1,2" shows. Only the rgb form writes components, and it drops the old text.
TEST(ParseColor, KeepsHexAndKeywordTextAsWritten) {
  constexpr ColorCase kCases[] = {
      {"#F00", kOk, "form=0 rgb=7,8,9 text=\"#F00\""},
      {"#not-checked", kOk, "form=0 rgb=7,8,9 text=\"#not-checked\""},
      {"rgb(255,0,0)", kOk, "form=1 rgb=255,0,0 text=null"},
      {"Red", kOk, "form=2 rgb=7,8,9 text=\"Red\""},
      {"nosuchcolour", kOk, "form=2 rgb=7,8,9 text=\"nosuchcolour\""},
      {"rgb(1,2", kOk, "form=2 rgb=7,8,9 text=\"rgb(1,2\""},
  };
  for (const ColorCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgColor color = presetColor();
    EXPECT_EQ(parseColor(c.text, color), c.code);
    EXPECT_EQ(describe(color), c.expected);
  }
}

TEST(ParsePaint, ReadsKeywordsColoursAndReferences) {
  constexpr ColorCase kCases[] = {
      {"none", kOk, "type=0 form=2 rgb=7,8,9 text=null"},
      {"CurrentColor", kOk, "type=1 form=2 rgb=7,8,9 text=null"},
      {"#F00", kOk, "type=2 form=0 rgb=7,8,9 text=\"#F00\""},
      {"rgb(255, 0, 0)", kOk, "type=2 form=1 rgb=255,0,0 text=null"},
      {"chartreuse", kOk, "type=2 form=2 rgb=7,8,9 text=\"chartreuse\""},
      {"nosuchcolour", kOk, "type=2 form=2 rgb=7,8,9 text=\"nosuchcolour\""},
      {"rgb(1 ,2,3)", kOk, "type=2 form=2 rgb=7,8,9 text=\"rgb(1 ,2,3)\""},
      // A fallback colour after the reference is dropped.
      {"url(#grad) red", kOk, "type=3 form=2 rgb=7,8,9 text=\"grad\""},
      {"URL(#p1)", kOk, "type=3 form=2 rgb=7,8,9 text=\"p1\""},
      // The type is already the colour type when the reference fails.
      {"url(#grad", kBadValue, "type=2 form=2 rgb=7,8,9 text=\"old\""},
      {"url(#", kBadValue, "type=2 form=2 rgb=7,8,9 text=\"old\""},
  };
  for (const ColorCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgPaint paint;
    paint.color = presetColor();
    // Starting from none makes it visible that the type 2 left by a failing reference was set by
    // the parser.
    paint.type = kPaintNone;
    EXPECT_EQ(parsePaint(c.text, paint), c.code);
    EXPECT_EQ(describe(paint), c.expected);
  }
}

// Here 0 is the current colour and 1 any other, while parsePaint uses 1 and 2 for these. "none"
// has no special meaning for a stop, so it is stored as keyword text with type 1.
TEST(ReadStopColor, UsesTheStopColourCoding) {
  constexpr ColorCase kCases[] = {
      {"currentcolor", kOk, "type=0 form=2 rgb=7,8,9 text=null"},
      {"#00FF00", kOk, "type=1 form=0 rgb=7,8,9 text=\"#00FF00\""},
      {"rgb(0,9,0)", kOk, "type=1 form=1 rgb=0,9,0 text=null"},
      {"none", kOk, "type=1 form=2 rgb=7,8,9 text=\"none\""},
  };
  for (const ColorCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgPaint paint;
    paint.color = presetColor();
    // No case expects 5, so a type that was never written would show.
    paint.type = 5;
    EXPECT_EQ(readStopColor(c.text, paint), c.code);
    EXPECT_EQ(describe(paint), c.expected);
  }
}

}  // namespace
}  // namespace svgfilter::svgread

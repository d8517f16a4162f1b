// Pens, brushes and fonts as style attributes.
#include <gtest/gtest.h>

#include <string>

#include "svgfilter/result_codes.h"
#include "svgwrite/style_attributes.h"
#include "svgwrite/style_records.h"
#include "tests/svgwrite/writer_fixture.h"

namespace svgfilter::svgwrite {
namespace {

using testing::brush;
using testing::pen;

// Runs `write` on an open writer and returns what it wrote.
template <typename Write>
std::string written(Write write) {
  // The prologue is in the buffer as soon as open() returns, so its length is taken there and cut
  // off later. The result holds just the bytes `write` added, read from the buffer without closing
  // the writer. The status check catches a write that failed, which the text alone might not show.
  SVGWriter writer;
  EXPECT_EQ(writer.open((testing::freshDirectory("style") / "out.svg").u16string(), WriterOptions{0, 1, 1}), kOk);
  const std::size_t prologue = writer.text().size();
  write(writer);
  EXPECT_EQ(writer.status(), kOk);
  return std::string(writer.text().substr(prologue));
}

// `style` packs three choices: the low digit is the line pattern, 0x100 to 0x300 the cap and
// 0x1000 to 0x3000 the join. `width` is in drawing units and is multiplied by `scale`.
struct PenCase {
  const char* what;
  std::int32_t style;
  std::int32_t width;
  double scale;
  const char* expected;
};

// The scaled width is cut, not rounded, to one decimal: 3 * 0.35 = 1.05 is written as 1, while 3 *
// 0.5 = 1.5 stays whole. Width 0 leaves out stroke-width altogether. Pattern 5 writes
// stroke="none" and nothing more, even with a cap bit and a width set. Cap 0x300 and join 0x3000
// have no attribute of their own, so they add none.
TEST(StrokeTest, PensBecomeStrokeAttributes) {
  const PenCase cases[] = {
      {"solid red at half scale", 0, 3, 0.5, R"~(stroke="#FF0000" stroke-width="1.5" )~"},
      {"width cut to one decimal", 0, 3, 0.35, R"~(stroke="#FF0000" stroke-width="1" )~"},
      {"width 0", 0, 0, 1, R"~(stroke="#FF0000" )~"},
      {"dash, flat cap, miter join", 3 | 0x200 | 0x2000, 1, 1,
       R"~(stroke="#FF0000" stroke-width="1" stroke-linecap="butt" stroke-linejoin="miter" stroke-dasharray="5, 3, 2, 3" )~"},
      {"square cap, bevel join", 0x100 | 0x1000, 2, 1,
       R"~(stroke="#FF0000" stroke-width="2" stroke-linecap="square" stroke-linejoin="bevel" )~"},
      {"other cap and join bits", 0x300 | 0x3000, 2, 1, R"~(stroke="#FF0000" stroke-width="2" )~"},
      {"dash", 1, 1, 1, R"~(stroke="#FF0000" stroke-width="1" stroke-dasharray="5, 5" )~"},
      {"dot, dashes not scaled", 2, 4, 0.5, R"~(stroke="#FF0000" stroke-width="2" stroke-dasharray="2, 2" )~"},
      {"dash-dot-dot", 4, 1, 1, R"~(stroke="#FF0000" stroke-width="1" stroke-dasharray="5, 3, 2, 3, 2, 3" )~"},
      {"no pen", 5 | 0x200, 3, 1, R"~(stroke="none" )~"},
      {"styles from 6 are solid", 7, 1, 1, R"~(stroke="#FF0000" stroke-width="1" )~"},
  };
  for (const PenCase& c : cases) {
    SCOPED_TRACE(c.what);
    StrokeStyle stroke;
    ASSERT_EQ(strokeFromPen(pen(c.style, c.width, testing::kRed), c.scale, stroke), kOk);
    // The comparison is of the exact text, so attribute order and the space after each closing
    // quote count too. That space lets the next attribute follow directly.
    EXPECT_EQ(written([&](SVGWriter& w) { writeStroke(w, &stroke); }), c.expected);
  }
}

struct BrushCase {
  const char* what;
  std::int32_t style;
  std::int32_t hatch;
  const char* expected;
};

// The hatch number selects a pattern reference when the style is 2. Hatch 9 has no pattern and
// falls back to the plain colour. For a gradient the same field holds 0x00FF00, which must not
// show up in the output.
TEST(FillTest, BrushesBecomeFillAttributes) {
  const BrushCase cases[] = {
      {"solid", 0, 0, R"~(fill="#0000FF" )~"},
      {"hollow", 1, 0, R"~(fill="none" )~"},
      {"hatch 0", 2, 0, R"~(fill="url(#brushHorz)" )~"},
      {"hatch 1", 2, 1, R"~(fill="url(#brushVert)" )~"},
      {"hatch 2", 2, 2, R"~(fill="url(#brushDiagForward)" )~"},
      {"hatch 3", 2, 3, R"~(fill="url(#brushDiagBack)" )~"},
      {"hatch 4", 2, 4, R"~(fill="url(#brushCross)" )~"},
      {"hatch 5", 2, 5, R"~(fill="url(#brushDiagCross)" )~"},
      {"unknown hatch writes the colour", 2, 9, R"~(fill="#0000FF" )~"},
      {"gradient writes its start colour", vector::kGradientBrush, 0x00FF00, R"~(fill="#0000FF" )~"},
  };
  for (const BrushCase& c : cases) {
    SCOPED_TRACE(c.what);
    FillStyle fill;
    ASSERT_EQ(fillFromBrush(brush(c.style, testing::kBlue, c.hatch), fill), kOk);
    EXPECT_EQ(written([&](SVGWriter& w) { writeFill(w, &fill); }), c.expected);
  }
  // A brush record has no fill rule, so the rule is set on the style after the conversion. The
  // cases above leave it at its default, which writes no fill-rule attribute.
  FillStyle evenOdd;
  ASSERT_EQ(fillFromBrush(brush(0, testing::kBlue), evenOdd), kOk);
  evenOdd.fillRule = kEvenOddRule;
  EXPECT_EQ(written([&](SVGWriter& w) { writeFill(w, &evenOdd); }), R"~(fill="#0000FF" fill-rule="evenodd" )~");
}

// Both records start out valid and have just their size changed, so the size alone causes the
// refusal. Too small a size and zero give the same code, kMissing.
TEST(StyleTest, RecordsOfAWrongSizeAreRefused) {
  vector::PenRecord badPen = pen(0, 1, 0);
  badPen.size = 12;
  StrokeStyle stroke;
  EXPECT_EQ(strokeFromPen(badPen, 1, stroke), kMissing);
  vector::BrushRecord badBrush = brush(0, 0);
  badBrush.size = 0;
  FillStyle fill;
  EXPECT_EQ(fillFromBrush(badBrush, fill), kMissing);
}

// An ElementStyle without pen, brush or font is legal input and adds no text. Visibility is
// written separately, from the object's flags.
TEST(StyleTest, NullRecordsWriteNothing) {
  EXPECT_EQ(written([](SVGWriter& w) { writeStyle(w, ElementStyle{}); }), "");
  EXPECT_EQ(written([](SVGWriter& w) { writeVisibility(w, vector::kHiddenFlag); }), R"~(display="none" )~");
}

// `escapement` is in tenths of a degree. An expected text without font-weight means that the
// weight was left out, not that it was written as a default.
struct FontCase {
  const char* what;
  std::int32_t escapement;
  std::int32_t weight;
  std::uint8_t italic;
  std::uint8_t underline;
  const char* expected;
};

// Dividing by ten drops the fraction before the sign is turned: -15 gives -1, then rotate(1).
// Escapement 0 writes no transform. Weights 100 and 700 are written, while 0, 650 and 1000 are
// left out, although the rest of the font still is written.
TEST(FontTest, LogFontsBecomeFontAttributes) {
  const FontCase cases[] = {
      // The kernel turns text counter-clockwise, SVG's rotate() clockwise:
      // 45 degrees of escapement are rotate(-45) about the text's position.
      {"escapement and bold", 450, 700, 0, 0,
       R"~(font-family="A&amp;B" font-size="12" transform="rotate(-45 10 20.5)" font-weight="700" )~"},
      {"escapement cut towards zero", -15, 0, 0, 0,
       R"~(font-family="A&amp;B" font-size="12" transform="rotate(1 10 20.5)" )~"},
      {"weight not a multiple of 100", 0, 650, 0, 0, R"~(font-family="A&amp;B" font-size="12" )~"},
      {"weight beyond 900", 0, 1000, 0, 0, R"~(font-family="A&amp;B" font-size="12" )~"},
      {"italic and underline", 0, 100, 1, 1,
       R"~(font-family="A&amp;B" font-size="12" text-decoration="underline" font-style="italic" font-weight="100" )~"},
  };
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.what);
    vector::LogFont logFont{};
    logFont.lfHeight = 12;
    logFont.lfEscapement = c.escapement;
    logFont.lfWeight = c.weight;
    logFont.lfItalic = c.italic;
    logFont.lfUnderline = c.underline;
    const std::u16string_view face = u"A&B";
    // Three characters are copied without a terminator; the zeros left by the braces above end the
    // name.
    std::copy(face.begin(), face.end(), logFont.lfFaceName);
    FontStyle font;
    ASSERT_EQ(fontFromLogFont(logFont, font), kOk);
    EXPECT_EQ(written([&](SVGWriter& w) { writeFont(w, &font, DocumentPoint{10, 20.5}); }), c.expected);
  }
}

// With all 32 characters in use there is no terminating zero, so the reader has to stop at the end
// of the array. The opposite case, an empty LogFont, converts without error but writes no
// attributes at all.
TEST(FontTest, AFaceNameFillingItsWholeBlockIsReadToItsEnd) {
  vector::LogFont logFont{};
  std::fill(std::begin(logFont.lfFaceName), std::end(logFont.lfFaceName), u'x');
  FontStyle font;
  ASSERT_EQ(fontFromLogFont(logFont, font), kOk);
  EXPECT_EQ(font.family, std::string(32, 'x'));
  FontStyle none;
  ASSERT_EQ(fontFromLogFont(vector::LogFont{}, none), kOk);
  EXPECT_EQ(written([&](SVGWriter& w) { writeFont(w, &none, DocumentPoint{0, 0}); }), "");
}

// Value 3 fits in the two bits but names no anchor, so it falls back to "start".
// kTextFillAndOutline lies outside them and must not disturb "middle".
TEST(TextAnchorTest, TheLowTwoBitsOfTheAlignmentChooseTheAnchor) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {vector::kTextAlignStart, "start"}, {vector::kTextAlignEnd, "end"},
      {vector::kTextAlignMiddle, "middle"}, {3, "start"},
      {vector::kTextAlignMiddle | vector::kTextFillAndOutline, "middle"}};
  for (const auto& [alignment, anchor] : cases) {
    // A lambda cannot capture a structured binding before C++20, hence the plain copy.
    const std::int32_t value = alignment;
    EXPECT_EQ(written([value](SVGWriter& w) { writeTextAnchor(w, value); }),
              std::string("text-anchor=\"") + anchor + "\" ");
  }
}

}  // namespace
}  // namespace svgfilter::svgwrite

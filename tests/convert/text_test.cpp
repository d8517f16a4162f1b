// The text conversion end to end: text, tspan and tref through the reading
// stage and the converter, checked on the kernel's text objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "tests/convert/load_support.h"
#include "tests/support/reference_image.h"

namespace svgfilter::convert::testing {
namespace {

using vector::TextRecord;

// Hidden texts are included, so an empty result means that no text object was made at all, not
// merely that none is visible.
std::vector<TextRecord> textsOf(LoadedDrawing& drawing) {
  std::vector<TextRecord> texts;
  for (const LoadedObject& object : drawing.objectsOfKind(vector::kTextKind)) texts.push_back(object.record.text);
  return texts;
}

std::u16string charactersOf(const TextRecord& text) { return std::u16string(win32::view16(text.text)); }
std::u16string faceOf(const TextRecord& text) { return std::u16string(win32::view16(text.font.lfFaceName)); }

// The load as a list of texts; an empty list when the load fails.
std::vector<TextRecord> load(LoadedDrawing& drawing) {
  // ASSERT_EQ returns without a value and so cannot stand in a function that returns one. The
  // failure is recorded here, and the empty list then stops callers at their own check of the
  // size.
  EXPECT_EQ(drawing.result(), kOk);
  return drawing.result() == kOk ? textsOf(drawing) : std::vector<TextRecord>{};
}

TEST(Text, APlainTextIsOneObject) {
  LoadedDrawing drawing("<text x=\"10\" y=\"20\">Hi</text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 1u);
  const TextRecord& text = texts[0];
  EXPECT_EQ(text.header.size, std::int32_t(sizeof(TextRecord)));
  EXPECT_EQ(text.header.flags, 0);
  EXPECT_EQ(text.header.clipObject, -1);
  EXPECT_DOUBLE_EQ(text.position.x, 10);
  // The kernel's y axis points up, so a document y of 20 is stored as -20.
  EXPECT_DOUBLE_EQ(text.position.y, -20);
  EXPECT_EQ(charactersOf(text), u"Hi");
  EXPECT_EQ(text.alignment, vector::kTextAlignStart);
  EXPECT_DOUBLE_EQ(text.size, 12);
  EXPECT_EQ(text.fontBlockSize, std::int32_t(sizeof(vector::LogFont)));
  // Escapement counts tenths of a degree counterclockwise, while SVG angles run clockwise. The
  // value is 3600 - 10 * angle, so an unturned text holds a full circle and not 0.
  EXPECT_EQ(text.font.lfEscapement, 3600);  // the one default rotate entry 0
  EXPECT_EQ(faceOf(text), u"Arial");
  EXPECT_EQ(text.font.lfWeight, 0);
  EXPECT_EQ(text.font.lfCharSet, 1);
  EXPECT_EQ(text.font.lfItalic + text.font.lfUnderline + text.font.lfStrikeOut, 0);
}

TEST(Text, ReferencesAreCharactersOfTheirRun) {
  // Named, decimal and hexadecimal references are mixed with plain letters; a reference that ended
  // the run would give more than one object.
  LoadedDrawing drawing("<text x=\"10\" y=\"20\">AT&amp;T &#233;t&#xE9; &lt;ok&gt;</text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(charactersOf(texts[0]), u"AT&T \u00E9t\u00E9 <ok>");
}

TEST(Text, TheFontBlockFollowsThePresentation) {
  struct Case {
    const char* attributes;
    const char16_t* face;
    std::int32_t weight;
    std::uint8_t italic, underline;
  };
  // The hyphen of sans-serif is dropped while spaces stay, and a long name is cut after 31 units,
  // here just behind a space. Only the keywords bold, italic and underline set a field: a numeric
  // weight of 700, bolder, oblique and line-through leave the defaults.
  const Case cases[] = {
      {"font-family=\"sans-serif\"", u"sansserif", 0, 0, 0},
      {"font-family=\"Liberation Serif\"", u"Liberation Serif", 0, 0, 0},
      {"font-family=\"A face name that is far longer than a font block holds\"",
       u"A face name that is far longer ", 0, 0, 0},
      {"font-weight=\"bold\"", u"Arial", 700, 0, 0},
      {"font-weight=\"700\"", u"Arial", 0, 0, 0},
      {"font-weight=\"bolder\"", u"Arial", 0, 0, 0},
      {"font-style=\"italic\"", u"Arial", 0, 1, 0},
      {"font-style=\"oblique\"", u"Arial", 0, 0, 0},
      {"text-decoration=\"underline\"", u"Arial", 0, 0, 1},
      {"text-decoration=\"line-through\"", u"Arial", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    // The attributes are pasted into the tag as they stand, so each entry must be well-formed
    // markup with its own quotes.
    LoadedDrawing drawing(std::string("<text ") + c.attributes + ">Hi</text>");
    const auto texts = load(drawing);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(faceOf(texts[0]), c.face);
    EXPECT_EQ(texts[0].font.lfWeight, c.weight);
    EXPECT_EQ(texts[0].font.lfItalic, c.italic);
    EXPECT_EQ(texts[0].font.lfUnderline, c.underline);
  }
}

TEST(Text, AFaceNameIsNeverCutInsideACharacter) {
  // 30 letters and a character outside the basic plane: 32 units, one too many.
  LoadedDrawing drawing("<text font-family=\"abcdefghijklmnopqrstuvwxyzabcd\xF0\x9D\x84\x9E\">Hi</text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 1u);
  // A plain cut after 31 units would keep the first half of the surrogate pair, so the whole
  // character goes and 30 letters remain.
  EXPECT_EQ(faceOf(texts[0]), u"abcdefghijklmnopqrstuvwxyzabcd");
}

TEST(Text, AlignmentFromTheAnchorAndTheColours) {
  struct Case {
    const char* attributes;
    std::int32_t alignment;
  };
  // The low values 4, 6 and 5 follow the anchor. The bit 0x20 joins them for a red fill with a
  // blue stroke, but not when both are black or no stroke is given.
  const Case cases[] = {
      {"", 4},
      {"text-anchor=\"middle\"", 6},
      {"text-anchor=\"end\"", 5},
      {"fill=\"black\" stroke=\"black\"", 4},
      {"fill=\"red\" stroke=\"blue\"", 4 | 0x20},
      {"text-anchor=\"middle\" fill=\"red\" stroke=\"blue\"", 6 | 0x20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    LoadedDrawing drawing(std::string("<text ") + c.attributes + ">Hi</text>");
    const auto texts = load(drawing);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].alignment, c.alignment);
  }
}

TEST(Text, RunsComeInTheirOrderWithTheirOwners) {
  LoadedDrawing drawing("<text x=\"10\" y=\"20\">A<tspan fill=\"red\">B</tspan>C</text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(charactersOf(texts[0]), u"A");
  EXPECT_EQ(charactersOf(texts[1]), u"B");
  EXPECT_EQ(charactersOf(texts[2]), u"C");
  EXPECT_DOUBLE_EQ(texts[0].position.x, 10);
  EXPECT_DOUBLE_EQ(texts[0].position.y, -20);
  // A tspan without x and y continues after A, on its baseline, with its own
  // paint; C continues after B with the text's.
  EXPECT_GT(texts[1].position.x, 15);
  EXPECT_DOUBLE_EQ(texts[1].position.y, -20);
  // Colours are stored with red in the lowest byte and blue in the third, so red is 0x0000FF and
  // blue would be 0xFF0000.
  EXPECT_EQ(texts[1].brush.colour, 0x0000FFu);
  // The margin of 5 makes sure that the width of B has been added, and not just some small gap.
  EXPECT_GT(texts[2].position.x, texts[1].position.x + 5);
  EXPECT_DOUBLE_EQ(texts[2].position.y, -20);
  EXPECT_EQ(texts[2].brush.colour, 0u);
}

TEST(Text, NestedTspansOwnTheirOwnSegments) {
  // The letters a to f number the expected runs in document order. The tspan inside the textPath
  // has its own fill, so a run wrongly made from it would show up in the count, the letters and
  // the colours.
  LoadedDrawing drawing(
      "<text>a<tspan fill=\"red\">b<tspan fill=\"blue\">c</tspan>d</tspan>e"
      "<textPath><tspan fill=\"lime\">hidden</tspan></textPath><tspan fill=\"yellow\">f</tspan></text>");
  const auto texts = load(drawing);
  const std::u16string expected = u"abcdef";
  // After c the red of the outer tspan returns for d, and after that tspan closes e is black
  // again, the text's own paint. Yellow is red plus green, 0x00FFFF.
  const std::uint32_t colours[] = {0, 0x0000FF, 0xFF0000, 0x0000FF, 0, 0x00FFFF};
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    // Each run is a single letter, so the index of the run is also the index of its letter in the
    // expected string.
    EXPECT_EQ(charactersOf(texts[i]), expected.substr(i, 1));
    EXPECT_EQ(texts[i].brush.colour, colours[i]);
  }
}

TEST(Text, ARunContinuesWhereTheLastEnded) {
  // Five runs result: AB at (10, 20), C at (50, 60), D straight after C, E at x 0 with its
  // baseline 5 lower at 65, and F, which stays on that baseline.
  LoadedDrawing drawing(
      "<text x=\"10\" y=\"20\">AB<tspan x=\"50\" y=\"60\">C</tspan>D<tspan x=\"0\" dy=\"5\">E</tspan>"
      "<tspan y=\"0in\">F</tspan></text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_DOUBLE_EQ(texts[1].position.x, 50);
  EXPECT_DOUBLE_EQ(texts[1].position.y, -60);
  // Text widths depend on the font that is found, so D is only bounded: C starts at 50 and is
  // taken to be between 5 and 12 pixels wide.
  EXPECT_GT(texts[2].position.x, 55);  // past C at 12 pixels
  EXPECT_LT(texts[2].position.x, 62);
  EXPECT_DOUBLE_EQ(texts[2].position.y, -60);
  // A given 0 is a position; dy moves the baseline from where the text is.
  EXPECT_DOUBLE_EQ(texts[3].position.x, 0);
  EXPECT_DOUBLE_EQ(texts[3].position.y, -65);
  // "0in" cannot be told from no y at all: it continues.
  EXPECT_DOUBLE_EQ(texts[4].position.y, -65);
}

TEST(Text, DxAndDyShiftTheTextOnce) {
  LoadedDrawing drawing("<text x=\"10\" y=\"20\" dx=\"5\" dy=\"-2\">Hi</text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 1u);
  // 10 + 5 = 15 and 20 - 2 = 18. Shifts applied a second time would give 20 and 16.
  EXPECT_DOUBLE_EQ(texts[0].position.x, 15);
  EXPECT_DOUBLE_EQ(texts[0].position.y, -18);
}

TEST(Text, EveryRunOfAnOwnerReadsItsListsInPixelsOnce) {
  // The inner tspan splits the outer one into two runs; each starts at the
  // outer x, 1in = 96 pixels both times.
  LoadedDrawing drawing("<text><tspan x=\"1in\" y=\"10\">a<tspan fill=\"red\">b</tspan>c</tspan></text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_DOUBLE_EQ(texts[0].position.x, 96);
  EXPECT_GT(texts[1].position.x, 96);
  // The run for c goes back to the outer x instead of continuing after b. The length must not be
  // converted again on this second reading, which would multiply the 96 by 96 once more.
  EXPECT_DOUBLE_EQ(texts[2].position.x, 96);
}

TEST(Text, ARotateListGivesAnObjectPerCharacter) {
  LoadedDrawing drawing("<text x=\"5\" y=\"5\" rotate=\"10 20\">abc</text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(charactersOf(texts[0]), u"a");
  EXPECT_EQ(charactersOf(texts[1]), u"b");
  EXPECT_EQ(charactersOf(texts[2]), u"c");
  // Angle 10 gives 3600 - 100 = 3500 and angle 20 gives 3400. The third character has no entry and
  // does not repeat the last one, which would give 3400 again.
  EXPECT_EQ(texts[0].font.lfEscapement, 3500);
  EXPECT_EQ(texts[1].font.lfEscapement, 3400);
  EXPECT_EQ(texts[2].font.lfEscapement, 3600);  // past the list: 0
  EXPECT_DOUBLE_EQ(texts[0].position.x, 5);
  EXPECT_DOUBLE_EQ(texts[0].position.y, -5);
  // The objects are separate but still follow each other: every character starts to the right of
  // the one before it, on the same baseline.
  for (std::size_t i = 1; i < texts.size(); ++i) {
    EXPECT_GT(texts[i].position.x, texts[i - 1].position.x);
    EXPECT_DOUBLE_EQ(texts[i].position.y, -5);
  }
}

TEST(Text, PerCharacterListsOfATspan) {
  // The literal is split before b because a hexadecimal escape takes every hex digit that follows,
  // and b would become part of \x9E.
  LoadedDrawing drawing("<text><tspan x=\"1 2\" y=\"10\" dy=\"0 3\">a\xF0\x9D\x84\x9E" "b</tspan></text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(charactersOf(texts[1]), u"\U0001D11E");  // a surrogate pair stays one character
  EXPECT_DOUBLE_EQ(texts[0].position.x, 1);
  EXPECT_DOUBLE_EQ(texts[1].position.x, 2);
  EXPECT_GT(texts[2].position.x, 2);  // past the x list: where the last character ended
  EXPECT_DOUBLE_EQ(texts[0].position.y, -10);
  // The single y entry 10 also serves the second character, and its dy entry 3 is added: 10 + 3 =
  // 13.
  EXPECT_DOUBLE_EQ(texts[1].position.y, -13);
  EXPECT_DOUBLE_EQ(texts[2].position.y, -10);  // the last y entry, no dy
  // Lists of positions split the text into characters as a rotate list does, but they do not turn
  // them.
  for (const TextRecord& text : texts) EXPECT_EQ(text.font.lfEscapement, 3600);
}

TEST(Text, VerticalWritingContinuesDownThePage) {
  // The rotate list of zeros splits the text into one object per character without turning it, so
  // the step from a to b can be read from the second position.
  LoadedDrawing drawing("<text writing-mode=\"tb\" x=\"10\" y=\"10\" rotate=\"0 0\">ab</text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_DOUBLE_EQ(texts[1].position.x, 10);
  // Down the page means a smaller kernel y, so b has to lie below -10 while its x is unchanged.
  EXPECT_LT(texts[1].position.y, -10);
}

TEST(Text, RunsThatDrawNothing) {
  // Blank or empty content, a text that stands in defs, and a tref whose target is missing or is
  // not a text. Each of these is a successful load, which the helper checks as well.
  const char* documents[] = {
      "<text> </text>",
      "<text/>",
      "<text></text>",
      "<text>  <tspan> </tspan>  </text>",
      "<defs><text>Hi</text></defs>",
      "<text><tref xlink:href=\"#nothing\"/></text>",
      "<rect id=\"r\" width=\"1\" height=\"1\"/><text><tref xlink:href=\"#r\"/></text>",
  };
  for (const char* document : documents) {
    SCOPED_TRACE(document);
    LoadedDrawing drawing(document);
    EXPECT_TRUE(load(drawing).empty());
  }
}

TEST(Text, ATrefDrawsTheTextItNames) {
  LoadedDrawing drawing(
      "<defs><text id=\"t\">abc<tspan>d</tspan></text></defs>"
      "<text x=\"1\" y=\"2\">x<tref xlink:href=\"#t\" fill=\"red\"/></text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(charactersOf(texts[0]), u"x");
  // Only the characters directly inside the target are drawn; the d of its nested tspan is left
  // out. The text in defs makes no object of its own, so two texts are the whole result.
  EXPECT_EQ(charactersOf(texts[1]), u"abc");
  EXPECT_EQ(texts[1].brush.colour, 0x0000FFu);
  // The target stands in defs, yet the characters drawn through the tref are visible and painted
  // with the tref's own fill.
  EXPECT_EQ(texts[1].header.flags, 0);
}

TEST(Text, TheMatrixMovesTurnsAndScalesText) {
  struct Case {
    const char* transform;
    double x, y;  // kernel coordinates of (10, 0)
    std::int32_t escapement;
    double size;
  };
  // For rotate(30) the point (10, 0) goes to (8.66, 5), so kernel y is -5, and the escapement is
  // 3600 - 300 = 3300. A turn of -90 gives 4500, which is not reduced to below a full circle. In
  // the last row the axes scale by 1 and 3, and the size grows by the square root of their
  // product.
  const Case cases[] = {
      {"rotate(30)", 8.660254037844387, -5, 3300, 12},
      {"rotate(-90)", 0, 10, 4500, 12},
      {"translate(5 6) scale(2)", 25, -6, 3600, 24},
      {"matrix(1 0 0 3 0 0)", 10, 0, 3600, 12 * 1.7320508075688772},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transform);
    LoadedDrawing drawing(std::string("<text x=\"10\" transform=\"") + c.transform + "\">Hi</text>");
    const auto texts = load(drawing);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NEAR(texts[0].position.x, c.x, 1e-9);
    EXPECT_NEAR(texts[0].position.y, c.y, 1e-9);
    EXPECT_EQ(texts[0].font.lfEscapement, c.escapement);
    EXPECT_NEAR(texts[0].size, c.size, 1e-9);
  }
}

TEST(Text, CharactersFollowATurnedBaseline) {
  // The turn comes from the enclosing g, and the zeros in the rotate list only split the
  // characters apart.
  LoadedDrawing drawing("<g transform=\"rotate(90)\"><text rotate=\"0 0\">ab</text></g>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 2u);
  // 3600 - 10 * 90 = 2700; the turn of the group counts even though each rotate entry is 0.
  EXPECT_EQ(texts[0].font.lfEscapement, 2700);
  EXPECT_NEAR(texts[1].position.x, 0, 1e-9);
  EXPECT_LT(texts[1].position.y, -3);  // down the page, the way the baseline runs
}

TEST(Text, NonAsciiCharactersReachTheKernel) {
  // The input is spelled as UTF-8 bytes and split before the letter e, which would otherwise be
  // read as one more hex digit of \x9F.
  LoadedDrawing drawing("<text>Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC \xF0\x9D\x84\x9E</text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 1u);
  // This literal holds the characters themselves, so the source has to be compiled as UTF-8 for
  // the comparison to work.
  EXPECT_EQ(charactersOf(texts[0]), u"Grüße € \U0001D11E");
}

TEST(Text, PreservedLineBreaksAndTabsBecomeSpaces) {
  LoadedDrawing drawing("<text xml:space=\"preserve\">a\tb\nc\r\n</text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 1u);
  // The carriage return and the line feed become one space each, so the text ends in two spaces,
  // and preserve keeps them there.
  EXPECT_EQ(charactersOf(texts[0]), u"a b c  ");
}

TEST(Text, HiddenTextIsFlagged) {
  LoadedDrawing drawing("<text visibility=\"hidden\">a<tspan visibility=\"visible\">b</tspan></text>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 2u);
  // A hidden run still becomes an object and only carries the flag; the tspan's own visibility
  // overrides the one it inherits.
  EXPECT_EQ(texts[0].header.flags, vector::kHiddenFlag);
  EXPECT_EQ(texts[1].header.flags, 0);
}

TEST(Text, ClippedTextIsDrawnBetweenItsClipAndTheClipEnd) {
  LoadedDrawing drawing(
      "<clipPath id=\"c\"><rect width=\"5\" height=\"5\"/></clipPath>"
      "<text clip-path=\"url(#c)\">Hi</text><rect width=\"1\" height=\"1\"/>");
  ASSERT_EQ(drawing.result(), kOk);
  std::vector<std::int32_t> visible;
  for (const LoadedObject& object : drawing.objects()) {
    if ((object.record.header.flags & vector::kHiddenFlag) == 0) visible.push_back(object.descriptor.kind);
  }
  // The first poly draw sets the clip and the second ends it before the rectangle, which must not
  // be clipped by it.
  const std::vector<std::int32_t> expected = {vector::kPolyDrawKind, vector::kTextKind, vector::kPolyDrawKind,
                                              vector::kRectangleKind};
  EXPECT_EQ(visible, expected);
}

TEST(Text, AFailedRunIsAbandonedAndTheLastRunGivesTheResult) {
  {
    // The middle run names a clip that does not exist. Its failure is replaced by the success of
    // the run for c, so the load succeeds and only b is missing.
    LoadedDrawing drawing("<text>a<tspan clip-path=\"url(#none)\">b</tspan>c</text>");
    ASSERT_EQ(drawing.result(), kOk);
    const auto texts = textsOf(drawing);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(charactersOf(texts[0]), u"a");
    EXPECT_EQ(charactersOf(texts[1]), u"c");
  }
  // The text's only run fails, and with it the walk, as a shape's would.
  LoadedDrawing drawing("<text clip-path=\"url(#none)\">Hi</text><rect width=\"1\" height=\"1\"/>");
  EXPECT_NE(drawing.result(), kOk);
  EXPECT_TRUE(drawing.objectsOfKind(vector::kTextKind).empty());
  // The rectangle comes after the failed text, so its absence shows that the walk stopped there.
  EXPECT_TRUE(drawing.objectsOfKind(vector::kRectangleKind).empty());
}

TEST(Text, UseDrawsATextAgainWhereItStands) {
  LoadedDrawing drawing(
      "<defs><text id=\"t\" x=\"1em\" y=\"2\" font-size=\"10\">Hi<tspan x=\"1em\">!</tspan></text></defs>"
      "<use xlink:href=\"#t\" x=\"100\"/><use xlink:href=\"#t\" y=\"50\"/>");
  const auto texts = load(drawing);
  ASSERT_EQ(texts.size(), 4u);
  // At font size 10, 1em is 10 pixels, so the first use puts both runs at 100 + 10 = 110 and the
  // second at 10, with y 2 + 50 = 52. The tspan has its own x, which is why it starts where Hi
  // does.
  const double expected[][2] = {{110, -2}, {110, -2}, {10, -52}, {10, -52}};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(texts[i].header.flags, 0);
    EXPECT_DOUBLE_EQ(texts[i].position.x, expected[i][0]);
    EXPECT_DOUBLE_EQ(texts[i].position.y, expected[i][1]);
  }
}

TEST(Text, EveryAllocationFailureIsNoMemoryAndLeaksNothing) {
  // The document brings together a clip, a position list, a rotate list, a tref, a use and a
  // non-ASCII character, so that the allocations made for each lie on the tested path.
  const std::string document =
      "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
      "<clipPath id=\"c\"><rect width=\"50\" height=\"50\"/></clipPath><defs><text id=\"t\">ref</text></defs>"
      "<g transform=\"rotate(10)\"><text x=\"10\" y=\"20\" clip-path=\"url(#c)\" font-family=\"Liberation Sans\">"
      "A<tspan x=\"1 2 3\" fill=\"red\">BCD</tspan><tref xlink:href=\"#t\"/>\xC3\xA9</text></g>"
      "<text rotate=\"5 10\">xy</text><use xlink:href=\"#t\"/></svg>";
  // Starting from kNoMemory lets the loop run at least once. It goes on with the next n as long as
  // loads fail for lack of memory, and ends at the first other result, which has to be kOk.
  std::int32_t result = kNoMemory;
  for (std::int64_t n = 1; result == kNoMemory; ++n) {
    LoadedDrawing drawing(document, n);
    result = drawing.result();
    if (result != kOk) {
      EXPECT_EQ(result, kNoMemory) << "allocation " << n;
    }
  }
  EXPECT_EQ(result, kOk);
}

// Liberation Sans throughout (fonts-liberation), so that the pictures do
// not depend on what else the machine has installed.
TEST(Text, MatchesTheReferencePictures) {
  struct Case {
    const char* name;
    const char* content;
  };
  // The names are also the file names of the reference pictures. In text_styles the gray line at x
  // 115 marks the anchor point, so the start, middle and end alignment can be judged by eye.
  const Case cases[] = {
      {"text_styles",
       "<g font-family=\"Liberation Sans\" font-size=\"18\">"
       "<text x=\"5\" y=\"22\">Plain</text>"
       "<text x=\"5\" y=\"44\" font-weight=\"bold\" fill=\"blue\">Bold</text>"
       "<text x=\"5\" y=\"66\" font-style=\"italic\" fill=\"green\">Italic</text>"
       "<text x=\"5\" y=\"88\" text-decoration=\"underline\">Under<tspan fill=\"red\">line</tspan></text>"
       "<text x=\"115\" y=\"22\" text-anchor=\"start\">start</text>"
       "<text x=\"115\" y=\"44\" text-anchor=\"middle\">middle</text>"
       "<text x=\"115\" y=\"66\" text-anchor=\"end\">end</text>"
       "<line x1=\"115\" y1=\"0\" x2=\"115\" y2=\"70\" stroke=\"gray\"/>"
       "</g>"},
      {"text_rotated",
       "<g font-family=\"Liberation Sans\" font-size=\"16\">"
       "<text x=\"20\" y=\"20\" transform=\"rotate(30 20 20)\">Turned 30</text>"
       "<text x=\"130\" y=\"30\" rotate=\"0 20 40 60 80\" fill=\"purple\">Spin!</text>"
       "<text x=\"20\" y=\"100\" fill=\"yellow\" stroke=\"black\" font-size=\"28\" font-weight=\"bold\">Outline</text>"
       "</g>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The view box is as large as the painted picture, 200 x 120, so one user unit covers one
    // pixel.
    LoadedDrawing drawing(std::string("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" "
                                      "viewBox=\"0 0 200 120\">") +
                          c.content + "</svg>");
    ASSERT_EQ(drawing.result(), kOk);
    EXPECT_TRUE(svgfilter::testing::matchesReference(drawing.paint(200, 120), SVGFILTER_TEST_DATA,
                                                     std::string("convert/") + c.name, SVGFILTER_TEST_OUTPUT));
  }
}

}  // namespace
}  // namespace svgfilter::convert::testing

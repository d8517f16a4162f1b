// The readers of text, tspan, tref, textPath, altGlyph, altGlyphDef,
// altGlyphItem and glyphRef, driven through whole documents: the records'
// defaults, their own attributes, the lists and their growth, the version
// rules, the empty-value rule and the capture of the text content.
#include "svgread/text_elements.h"

#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "element_reader_support.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

using testing::Case;
using testing::describe;
using testing::describeNumber;
using testing::first;
using testing::readSvg;
using testing::recordAt;
using testing::runCases;

// The eight elements are written as empty siblings, so entry 0 is the root and entries 1 to 8
// follow in document order; the checks below address them by that index. The defaults differ
// between records: an unwritten length may be in inches or in user units, and the two print as 0in
// and 0.
TEST(TextElements, DefaultsOfEveryRecord) {
  SvgLoadContext context;
  ASSERT_EQ(readSvg(context,
                    "<svg><text/><tspan/><tref/><textPath/><altGlyph/><altGlyphDef/><altGlyphItem/>"
                    "<glyphRef/></svg>"),
            kOk);
  ASSERT_EQ(context.elementCount, 9);
  const std::int32_t types[] = {kTextElement,     kTspanElement,       kTrefElement,         kTextPathElement,
                                kAltGlyphElement, kAltGlyphDefElement, kAltGlyphItemElement, kGlyphRefElement};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(context.elements[i + 1].type, types[i]) << i;

  const auto& text = recordAt<SvgTextRecord>(context, 1);
  EXPECT_EQ(describe(text.x), "0");  // user units, unlike the lists of tspan
  EXPECT_EQ(describe(text.y), "0");
  // textLength differs from its neighbours: unwritten, it is zero inches, while x, y, dx and dy
  // are zero in user units.
  EXPECT_EQ(describe(text.textLength), "0in");
  EXPECT_EQ(describe(text.dx), "0");
  EXPECT_EQ(describe(text.dy), "0");
  EXPECT_EQ(describe(text.rotate), "0");
  EXPECT_EQ(text.lengthAdjust, 0);
  EXPECT_TRUE(text.text.isNull());  // <text/> has no content at all
  EXPECT_TRUE(text.transform.steps.empty());

  const auto& tspan = recordAt<SvgTspanRecord>(context, 2);
  // x and y start as a list that prints 0in, whereas dx, dy and rotate print 0. A value in the
  // document replaces this default instead of being added to it.
  EXPECT_EQ(describe(tspan.x), "0in");
  EXPECT_EQ(describe(tspan.y), "0in");
  EXPECT_EQ(describe(tspan.dx), "0");
  EXPECT_EQ(describe(tspan.dy), "0");
  EXPECT_EQ(describe(tspan.rotate), "0");
  EXPECT_TRUE(tspan.text.isNull());

  const auto& tref = recordAt<SvgTrefRecord>(context, 3);
  EXPECT_EQ(describe(tref.x) + "|" + describe(tref.dx) + "|" + describe(tref.rotate), "0in|0|0");
  EXPECT_TRUE(tref.href.isNull());

  const auto& textPath = recordAt<SvgTextPathRecord>(context, 4);
  EXPECT_EQ(describe(textPath.startOffset), "0in");
  EXPECT_EQ(textPath.method, 0);
  EXPECT_EQ(textPath.spacing, 0);

  const auto& altGlyph = recordAt<SvgAltGlyphRecord>(context, 5);
  EXPECT_EQ(describe(altGlyph.x) + "|" + describe(altGlyph.dy), "0in|0");
  EXPECT_TRUE(altGlyph.glyphRef.isNull());

  // altGlyphDef and altGlyphItem share one record type; their entries are told apart by the
  // element type checked above.
  EXPECT_TRUE(recordAt<SvgXmlBaseRecord>(context, 6).xmlBase.isNull());
  EXPECT_NE(context.elements[7].record.get<SvgXmlBaseRecord>(), nullptr);

  const auto& glyphRef = recordAt<SvgGlyphRefRecord>(context, 8);
  // The two offsets have different default units, user units for dx and inches for dy, while x is
  // a plain number without a unit.
  EXPECT_EQ(describe(glyphRef.dx), "0");
  EXPECT_EQ(describe(glyphRef.dy), "0in");
  EXPECT_EQ(glyphRef.x, 0.0);
}

TEST(TextElements, TextAttributes) {
  using R = SvgTextRecord;
  // A case gives a document, the expected result code and, where a value matters, a function that
  // reads it back from the context. Some failing cases read a value too: rotate='10 a' returns
  // kBadValue, yet the record keeps 10. A plain number has no exponent, so rotate='1e2' fails as
  // well. An empty value gives kMissing here, which keeps it apart from kBadValue for a value that
  // is present but not understood.
  const Case cases[] = {
      {"<svg><text x='10' y='20'>Hi</text></svg>", kOk,
       [](const SvgLoadContext& c) {
         const R& r = first<R>(c);
         return describe(r.x) + " " + describe(r.y) + " " + describe(r.dx) + " " + describe(r.text);
       },
       "10 20 0 \"<STRING>Hi</STRING>\""},
      {"<svg><text x='2px'/></svg>", kOk, [](const SvgLoadContext& c) { return describe(first<R>(c).x); }, "2px"},
      // One length, not a list: the number runs to the last digit and is read as far as it goes.
      {"<svg><text x='1 2'/></svg>", kOk, [](const SvgLoadContext& c) { return describe(first<R>(c).x); }, "1"},
      {"<svg><text x='1' x='2'/></svg>", kRepeatedAttribute, nullptr, ""},
      {"<svg><text x=''/></svg>", kMissing, nullptr, ""},
      {"<svg><text textLength='5cm'/></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(first<R>(c).textLength); }, "5cm"},
      // lengthAdjust: the name in any case, the value in any case.
      {"<svg><text lengthAdjust='SPACINGANDGLYPHS'/></svg>", kOk,
       [](const SvgLoadContext& c) { return std::to_string(first<R>(c).lengthAdjust); }, "1"},
      {"<svg><text LENGTHADJUST='spacingAndGlyphs'/></svg>", kOk,
       [](const SvgLoadContext& c) { return std::to_string(first<R>(c).lengthAdjust); }, "1"},
      {"<svg><text lengthAdjust='stretch'/></svg>", kBadValue, nullptr, ""},
      {"<svg><text lengthAdjust=''/></svg>", kMissing, nullptr, ""},
      // dx, dy and rotate are lists, known only in version 1.1.
      {"<svg><text dx='5'/></svg>", kOk, [](const SvgLoadContext& c) { return describe(first<R>(c).dx); }, "5"},
      {"<svg version='1.1'><text dy='1,2 3'/></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(first<R>(c).dy); }, "1 2 3"},
      {"<svg version='1.0'><text dx='5'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg version='1.0'><text dy='5'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg version='1.0'><text rotate='5'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg version='1.0'><text xml:base='b)'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg version='1.0'><text x='1' y='2'/></svg>", kOk, nullptr, ""},
      {"<svg><text dx=''/></svg>", kMissing, nullptr, ""},
      // rotate stops at the first token that is no plain number, keeping those before.
      {"<svg><text rotate='10 a'/></svg>", kBadValue,
       [](const SvgLoadContext& c) { return describe(first<R>(c).rotate); }, "10"},
      {"<svg><text rotate='-.5,30'/></svg>", kOk, [](const SvgLoadContext& c) { return describe(first<R>(c).rotate); },
       "-0.5 30"},
      {"<svg><text rotate='1e2'/></svg>", kBadValue, nullptr, ""},
      // The common families.
      {"<svg><text transform='translate(1,2)' xml:space='preserve' xml:lang='en-US'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const R& r = first<R>(c);
         // The trailing 12 is two fields printed side by side: xmlSpace 1 for preserve, then
         // xmlLang 2 for en-US.
         return describe(r.transform) + " " + std::to_string(r.xmlSpace) + std::to_string(r.xmlLang);
       },
       "translate 1 2 0 0 0 0 12"},
      {"<svg><text requiredFeatures='org.w3c.svg' systemLanguage='en, fr' externalResourcesRequired='true'/></svg>",
       kOk,
       [](const SvgLoadContext& c) {
         const R& r = first<R>(c);
         // The 11 is two separate fields, each 1. The language list is printed with a single blank
         // between its words, so the comma of 'en, fr' is gone.
         return std::to_string(r.requiredFeatures) + std::to_string(r.externalResourcesRequired) + " " +
                describe(r.systemLanguage);
       },
       "11 \"en fr\""},
      {"<svg><text xml:base='http://x/)'/></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(first<R>(c).xmlBase); }, "\"http://x/\""},
      {"<svg><text onclick='x' onload='y'/></svg>", kOk, nullptr, ""},
      {"<svg><text onunload='x'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><text xlink:href='#t'/></svg>", kUnknownAttribute, nullptr, ""},
      // Every presentation group, enable-background and writing-mode among them.
      {"<svg><text enable-background='new' writing-mode='tb' fill='blue' stop-color='red' clip='auto'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const R& r = first<R>(c);
         return std::to_string(r.presentation.writingMode) + " " + describe(r.presentation.fill.color.text);
       },
       "5 \"blue\""},
      {"<svg><text style='font-size:20px'/></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(first<R>(c).presentation.fontSize); }, "20px"},
  };
  runCases(cases);
}

TEST(TextElements, TspanTrefAndAltGlyphLists) {
  // Commas and white space separate entries in any mix, and leading or repeated separators add
  // none. In dx='1 2 px 4' the third token is not a length, so reading stops there: 1 and 2 plus
  // the entry begun for px make a count of 3, and 4 is not reached. Code that walks a list after a
  // failed load must not assume that its last entry holds a value.
  const Case cases[] = {
      {"<svg><tspan x='1 2,3'/></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(first<SvgTspanRecord>(c).x); }, "1 2 3"},
      {"<svg><tspan x=' ,1,,\t2\n' y='4%'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const auto& r = first<SvgTspanRecord>(c);
         return describe(r.x) + "|" + describe(r.y);
       },
       "1 2|4%"},
      // An empty x gives an empty list on tspan and altGlyph; elsewhere an
      // empty list value is missing.
      {"<svg><tspan x=''/></svg>", kOk,
       [](const SvgLoadContext& c) { return std::to_string(first<SvgTspanRecord>(c).x.items.count()); }, "0"},
      {"<svg><altGlyph x=''/></svg>", kOk,
       [](const SvgLoadContext& c) { return std::to_string(first<SvgAltGlyphRecord>(c).x.items.count()); }, "0"},
      {"<svg><tspan y=''/></svg>", kMissing, nullptr, ""},
      {"<svg><tspan dx=''/></svg>", kMissing, nullptr, ""},
      {"<svg><tspan rotate=''/></svg>", kMissing, nullptr, ""},
      {"<svg><tref x=''/></svg>", kMissing, nullptr, ""},
      {"<svg><altGlyph y=''/></svg>", kMissing, nullptr, ""},
      // A length that fails ends the list; its entry is counted all the same.
      {"<svg><tspan dx='1 2 px 4'/></svg>", kUnknownAttribute,
       [](const SvgLoadContext& c) { return std::to_string(first<SvgTspanRecord>(c).dx.items.count()); }, "3"},
      {"<svg><tref dy='1em 2ex' rotate='90 180'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const auto& r = first<SvgTrefRecord>(c);
         // Entries of one list keep their own units, here em and ex.
         return describe(r.dy) + "|" + describe(r.rotate);
       },
       "1em 2ex|90 180"},
      {"<svg><altGlyph rotate='5' dx='1pt'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const auto& r = first<SvgAltGlyphRecord>(c);
         return describe(r.dx) + "|" + describe(r.rotate);
       },
       "1pt|5"},
      {"<svg><tspan x='1' x='2'/></svg>", kRepeatedAttribute, nullptr, ""},
      // textLength and lengthAdjust; here the name must be written exactly.
      {"<svg><tspan textLength='3' lengthAdjust='spacingAndGlyphs'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const auto& r = first<SvgTspanRecord>(c);
         return describe(r.textLength) + " " + std::to_string(r.lengthAdjust);
       },
       "3 1"},
      {"<svg><tspan LENGTHADJUST='spacing'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><altGlyph textLength='3'/></svg>", kUnknownAttribute, nullptr, ""},
      // Neither tspan nor tref takes a transform; only tref and altGlyph take XLink.
      {"<svg><tspan transform='scale(2)'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><tspan xlink:href='#t'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><tref xlink:href='#t' xlink:title=' T '/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const auto& r = first<SvgTrefRecord>(c);
         // A reference that starts with # is stored without it, so #t becomes t, and the title
         // loses its surrounding blanks.
         return describe(r.href) + describe(r.xlink.title);
       },
       "\"t\"\"T\""},
      {"<svg><altGlyph xlink:href='#g' glyphRef=' g1 ' format=' svg '/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const auto& r = first<SvgAltGlyphRecord>(c);
         return describe(r.href) + describe(r.glyphRef) + describe(r.format);
       },
       "\"g\"\"g1\"\"svg\""},
      {"<svg><altGlyph glyphRef=''/></svg>", kMissing, nullptr, ""},
      {"<svg><altGlyph format='  '/></svg>", kMissing, nullptr, ""},  // attribute texts arrive trimmed
  };
  runCases(cases);
}

TEST(TextElements, ListsGrowByTenAndKeepEveryValue) {
  // capacity is the room expected after reading that many values. It starts at 5 and grows by 10
  // when full: 5 values still fit, the 6th makes it 15, the 16th makes it 25, and 30 values need
  // 35.
  struct Growth {
    int values;
    std::int32_t capacity;
  };
  for (const Growth g : {Growth{0, 5}, Growth{5, 5}, Growth{6, 15}, Growth{16, 25}, Growth{30, 35}}) {
    SCOPED_TRACE(g.values);
    std::string list;
    std::string expected;
    for (int i = 1; i <= g.values; ++i) {
      // Separators alternate, a blank after odd values and a comma after even ones, so three
      // values give '1 2,3 '. The separator left at the end must not add an entry. expected joins
      // the same values with single blanks, the form describe prints.
      list += std::to_string(i) + (i % 2 == 0 ? "," : " ");
      expected += (i == 1 ? "" : " ") + std::to_string(i);
    }
    SvgLoadContext context;
    // dx cannot be empty; x of tspan can.
    const std::string attribute = g.values == 0 ? "x" : "dx";
    // rotate gets a closing 0 after the same values, so it is never empty: with no values it is '
    // 0', one entry. Its count is therefore g.values + 1.
    ASSERT_EQ(readSvg(context, "<svg><tspan " + attribute + "='" + list + "' rotate='" + list + " 0'/></svg>"), kOk);
    const auto& tspan = first<SvgTspanRecord>(context);
    const SvgPositionList& read = g.values == 0 ? tspan.x : tspan.dx;
    // An exact count also shows that the default entry was replaced; had it been kept, the count
    // would be one too high.
    EXPECT_EQ(read.items.count(), g.values);
    EXPECT_EQ(read.items.capacity(), g.capacity);
    EXPECT_EQ(describe(read), expected);
    EXPECT_EQ(tspan.rotate.items.count(), g.values + 1);
  }
}

TEST(TextElements, TextPathAttributes) {
  using R = SvgTextPathRecord;
  // Names differ in how strictly they are matched: SPACING and Method are accepted in another
  // case, LENGTHADJUST is not, although text accepts it. A blank before the unit makes
  // startOffset='1 px' fail with kUnknownAttribute, so that code can mean a length that was not
  // understood as well as an attribute that is not known.
  const Case cases[] = {
      {"<svg><textPath xlink:href='#p' startOffset='10%' method='STRETCH' SPACING='exact'>x</textPath></svg>", kOk,
       [](const SvgLoadContext& c) {
         const R& r = first<R>(c);
         return describe(r.href) + " " + describe(r.startOffset) + " " + std::to_string(r.method) +
                std::to_string(r.spacing) + " " + describe(r.text);
       },
       "\"p\" 10% 11 \"<STRING>x</STRING>\""},
      {"<svg><textPath Method='align' textLength='2' lengthAdjust='spacing'/></svg>", kOk, nullptr, ""},
      {"<svg><textPath method='wrap'/></svg>", kBadValue, nullptr, ""},
      {"<svg><textPath spacing=''/></svg>", kMissing, nullptr, ""},
      {"<svg><textPath startOffset='1 px'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><textPath x='1'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><textPath LENGTHADJUST='spacing'/></svg>", kUnknownAttribute, nullptr, ""},
  };
  runCases(cases);
}

TEST(TextElements, GlyphRefAltGlyphDefAndItem) {
  using R = SvgGlyphRefRecord;
  // x and y take a leading minus but neither a plus sign nor an exponent, so -2 is read while +5
  // and 1e5 are bad values. The limit to the font group holds for attributes, not for style:
  // fill='red' is refused, whereas style='fill:red' is accepted and ends up in the record's fill.
  const Case cases[] = {
      {"<svg><glyphRef x='1.5' y='-2' dx='3' dy='4px' glyphRef=' a ' format='f' xlink:href='#g'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const R& r = first<R>(c);
         return describeNumber(r.x) + " " + describeNumber(r.y) + " " + describe(r.dx) + " " + describe(r.dy) + " " +
                describe(r.glyphRef) + describe(r.format) + describe(r.href);
       },
       "1.5 -2 3 4px \"a\"\"f\"\"g\""},
      // x and y are plain numbers.
      {"<svg><glyphRef x='1e5'/></svg>", kBadValue, nullptr, ""},
      {"<svg><glyphRef y='+5'/></svg>", kBadValue, nullptr, ""},
      {"<svg><glyphRef x=''/></svg>", kMissing, nullptr, ""},
      // Of the presentation attributes only the font group.
      {"<svg><glyphRef font-size='9' font-weight='bold' class='c' style='fill:red'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const R& r = first<R>(c);
         return describe(r.presentation.fontSize) + " " + std::to_string(r.presentation.fontWeight) + " " +
                describe(r.presentation.fill.color.text);
       },
       "9 1 \"red\""},
      {"<svg><glyphRef fill='red'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><glyphRef xml:space='preserve'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><glyphRef requiredFeatures='org.w3c.svg'/></svg>", kUnknownAttribute, nullptr, ""},
      // altGlyphDef and altGlyphItem take an id and xml:base only.
      {"<svg><altGlyphDef id='d' xml:base='b)'/></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(recordAt<SvgXmlBaseRecord>(c, 1).xmlBase); }, "\"b\""},
      {"<svg><altGlyphDef class='c'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><altGlyphItem xml:lang='en'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><altGlyphItem ID='i'/></svg>", kOk, nullptr, ""},
  };
  runCases(cases);
}

TEST(TextElements, TextContentInTheMarkerEncoding) {
  SvgLoadContext context;
  ASSERT_EQ(readSvg(context,
                    "<svg><text id='t'>A<tspan> B  <tspan>C</tspan></tspan>D<tref xlink:href='#t'/>"
                    "<textPath>E</textPath><altGlyph>F</altGlyph></text></svg>"),
            kOk);
  // Nested elements are counted as they open: text is 1, the outer tspan 2, the inner tspan 3,
  // tref 4, textPath 5 and altGlyph 6.
  ASSERT_EQ(context.elementCount, 7);
  // Each run of characters sits between STRING markers, and a new run opens after each child even
  // when no characters follow. A tspan is copied in with its content, so C appears here and in
  // both tspan records, while a tref leaves an empty pair of markers. textPath and altGlyph leave
  // no marker of their own: the three empty runs at the end come after tref, after textPath and
  // after altGlyph. The two blanks behind B collapse to one.
  EXPECT_EQ(recordAt<SvgTextRecord>(context, 1).text.view(),
            "<STRING>A</STRING><TSPAN><STRING> B </STRING><TSPAN><STRING>C</STRING></TSPAN><STRING></STRING></TSPAN>"
            "<STRING>D</STRING><TREF></TREF><STRING></STRING><STRING></STRING><STRING></STRING>");
  // An element's own text leaves out the TSPAN pair that encloses it in the parent's text.
  EXPECT_EQ(recordAt<SvgTspanRecord>(context, 2).text.view(),
            "<STRING> B </STRING><TSPAN><STRING>C</STRING></TSPAN><STRING></STRING>");
  EXPECT_EQ(recordAt<SvgTspanRecord>(context, 3).text.view(), "<STRING>C</STRING>");
  EXPECT_EQ(describe(recordAt<SvgTrefRecord>(context, 4).href), "\"t\"");
  // E is absent from the text of the parent and held here, so the full content cannot be rebuilt
  // from the text record alone.
  EXPECT_EQ(recordAt<SvgTextPathRecord>(context, 5).text.view(), "<STRING>E</STRING>");
  EXPECT_NE(context.elements[6].record.get<SvgAltGlyphRecord>(), nullptr);
}

TEST(TextElements, TextCaptureCases) {
  // A start and end tag with nothing between them give one empty run, not the null of a
  // self-closed element, so the two can be told apart. White space at the ends of a run collapses
  // to one blank instead of being trimmed. With preserve, double blanks and the tab come through
  // unchanged.
  const Case cases[] = {
      {"<svg><text></text></svg>", kOk, [](const SvgLoadContext& c) { return describe(first<SvgTextRecord>(c).text); },
       "\"<STRING></STRING>\""},
      {"<svg><text>  Hello   World  </text></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(first<SvgTextRecord>(c).text); },
       "\"<STRING> Hello World </STRING>\""},
      // The load's xml:space, set by the root, keeps white space as written ...
      {"<svg xml:space='preserve'><text>  a  <tspan> b\t</tspan></text></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(first<SvgTextRecord>(c).text); },
       "\"<STRING>  a  </STRING><TSPAN><STRING> b\t</STRING></TSPAN><STRING></STRING>\""},
      // ... and so does the element's own.
      {"<svg><tspan xml:space='preserve'>  a  </tspan></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(first<SvgTspanRecord>(c).text); }, "\"<STRING>  a  </STRING>\""},
      // References and CDATA sections are characters of the run.
      {"<svg><text>AT&amp;T<![CDATA[x]]></text></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(first<SvgTextRecord>(c).text); }, "\"<STRING>AT&Tx</STRING>\""},
      // A failed attribute leaves the text uncaptured.
      {"<svg><text x='abc'>Hi</text></svg>", kUnknownAttribute,
       [](const SvgLoadContext& c) { return describe(first<SvgTextRecord>(c).text); }, "null"},
      {"<svg><tspan dx='q'>Hi</tspan></svg>", kUnknownAttribute,
       [](const SvgLoadContext& c) { return describe(first<SvgTspanRecord>(c).text); }, "null"},
  };
  runCases(cases);
}

TEST(TextElements, PresentationIsInheritedThroughTextElementsOnly) {
  SvgLoadContext context;
  ASSERT_EQ(readSvg(context,
                    "<svg fill='red'><text font-size='20'><tspan><tref/></tspan><textPath/></text>"
                    "<altGlyphDef><glyphRef/></altGlyphDef><altGlyph stroke='blue'><glyphRef/></altGlyph>"
                    "</svg>"),
            kOk);
  // In document order text is 1, tspan 2, tref 3, textPath 4, altGlyphDef 5 with its glyphRef 6,
  // and altGlyph 7 with its glyphRef 8.
  ASSERT_EQ(context.elementCount, 9);
  const auto& tref = recordAt<SvgTrefRecord>(context, 3);
  // red travels from the root through text and tspan, neither of which sets a fill, and the font
  // size is picked up from text on the way.
  EXPECT_EQ(describe(tref.presentation.fill.color.text), "\"red\"");
  EXPECT_EQ(describe(tref.presentation.fontSize), "20");
  EXPECT_EQ(describe(recordAt<SvgTextPathRecord>(context, 4).presentation.fontSize), "20");
  // altGlyphDef carries no block, so its child starts from the defaults.
  EXPECT_EQ(context.elements[5].record.presentation(), nullptr);
  // The root's red does not get past altGlyphDef; black is the default fill.
  EXPECT_EQ(describe(recordAt<SvgGlyphRefRecord>(context, 6).presentation.fill.color.text), "\"black\"");
  // altGlyph does carry a block, so its child takes over the stroke set there.
  EXPECT_EQ(recordAt<SvgGlyphRefRecord>(context, 8).presentation.stroke.type, kPaintColor);
}

TEST(TextElements, IdsAndClassesAreRegistered) {
  SvgLoadContext context;
  ASSERT_EQ(readSvg(context, "<svg><text id='a' class='k'/><glyphRef id='b' class='k'/></svg>"), kOk);
  // Ids are kept in document order, so ids[1] belongs to glyphRef, entry 2. Classes are kept by
  // name: k is used twice but listed once, with two members.
  ASSERT_EQ(context.ids.count(), 2);
  EXPECT_EQ(context.ids[1].elementIndex, 2);
  ASSERT_EQ(context.classes.count(), 1);
  EXPECT_EQ(context.classes[0].members.count(), 2);

  // A new context starts without the ids of the first load, so the duplicate comes from this
  // document alone. The two elements differ in type, which shows that an id must be unique across
  // element types.
  SvgLoadContext twice;
  EXPECT_EQ(readSvg(twice, "<svg><tspan id='a'/><altGlyphItem id='a'/></svg>", "twice"), kDuplicateId);
}

}  // namespace
}  // namespace svgfilter::svgread

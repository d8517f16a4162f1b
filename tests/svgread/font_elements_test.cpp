// The readers of the SVG font elements and of the flow elements div, p,
// span, region and br: defaults, own attributes (numbers, word lists,
// keywords, trimmed texts, path data), the empty-value rule, which elements
// carry a presentation block, and the version gate of the flow elements.
#include "svgread/font_elements.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "describe.h"
#include "element_reader_support.h"
#include "svgfilter/result_codes.h"
#include "svgread/flow_elements.h"

namespace svgfilter::svgread {
namespace {

using testing::Case;
using testing::describe;
using testing::describeNumber;
using testing::first;
using testing::readSvg;
using testing::recordAt;
using testing::runCases;

// The document lists the eleven font elements in the order of their type values, so entry i must
// have type kFontElement + i - 1; entry 1 is font itself. Reordering either the markup or the
// enumeration breaks this check. The two kerning elements share one record type, as do
// font-face-uri and definition-src.
TEST(FontElements, EveryElementGetsItsTypeAndRecord) {
  SvgLoadContext context;
  ASSERT_EQ(readSvg(context,
                    "<svg><font><glyph/><missing-glyph/><hkern/><vkern/><font-face><font-face-src>"
                    "<font-face-uri/><font-face-format/><font-face-name/></font-face-src><definition-src/>"
                    "</font-face></font></svg>"),
            kOk);
  ASSERT_EQ(context.elementCount, 12);
  for (std::int32_t i = 1; i < 12; ++i) EXPECT_EQ(context.elements[i].type, kFontElement + i - 1) << i;
  EXPECT_NE(context.elements[1].record.get<SvgFontRecord>(), nullptr);
  EXPECT_NE(context.elements[2].record.get<SvgGlyphRecord>(), nullptr);
  EXPECT_NE(context.elements[3].record.get<SvgMissingGlyphRecord>(), nullptr);
  EXPECT_NE(context.elements[4].record.get<SvgKernRecord>(), nullptr);
  EXPECT_NE(context.elements[5].record.get<SvgKernRecord>(), nullptr);
  EXPECT_NE(context.elements[7].record.get<SvgXmlBaseRecord>(), nullptr);
  EXPECT_NE(context.elements[8].record.get<SvgFontFaceUriRecord>(), nullptr);
  EXPECT_NE(context.elements[9].record.get<SvgFontFaceFormatRecord>(), nullptr);
  EXPECT_NE(context.elements[10].record.get<SvgFontFaceNameRecord>(), nullptr);
  EXPECT_NE(context.elements[11].record.get<SvgFontFaceUriRecord>(), nullptr);

  const auto& font = recordAt<SvgFontRecord>(context, 1);
  EXPECT_EQ(font.horizAdvX, 1.0);
  // A single sum covers four defaults that should be zero. horizAdvX is checked apart because it
  // starts at 1.
  EXPECT_EQ(font.horizOriginX + font.vertAdvY + font.vertOriginX + font.vertOriginY, 0.0);

  // recordAt also checks the record type of entry 6, which is why the list above leaves it out.
  const auto& face = recordAt<SvgFontFaceRecord>(context, 6);
  EXPECT_EQ(face.unitsPerEm, 1000.0);
  EXPECT_EQ(face.stemv + face.ascent + face.strikethroughThickness, 0.0);
  // The default size has no unit suffix, while panose1 and unicodeRange start with real text. The
  // family, in contrast, starts as a null string, so a reader of the record can tell that it was
  // not given.
  EXPECT_EQ(describe(face.fontSize), "12");
  EXPECT_EQ(describe(face.panose1), "\"0 0 0 0 0 0 0 0 0 0\"");
  EXPECT_EQ(describe(face.unicodeRange), "\"U+0-10FFFF\"");
  EXPECT_TRUE(face.fontFamily.isNull());
}

// A success case compares one string built from several fields, while a failure case checks only
// the result code. Together they fix the error rules: an empty value gives kMissing, a malformed
// number or keyword kBadValue, a name the element does not take kUnknownAttribute, and a repeat
// kRepeatedAttribute even when the two spellings differ in letter case.
TEST(FontElements, FontAndGlyphAttributes) {
  const Case cases[] = {
      {"<svg><font horiz-origin-x='0'/></svg>", kOk,
       [](const SvgLoadContext& c) { return describeNumber(first<SvgFontRecord>(c).horizAdvX); }, "1"},
      // The metric names of font match in any letter case.
      {"<svg><font HORIZ-ADV-X='5' Vert-Origin-Y='-2.5' horiz-origin-y='3' vert-adv-y='4'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         // The fields are joined in the order in which the markup gives them, so a value stored
         // under the wrong name shows up as a swapped number.
         const auto& r = first<SvgFontRecord>(c);
         return describeNumber(r.horizAdvX) + " " + describeNumber(r.vertOriginY) + " " +
                describeNumber(r.horizOriginY) + " " + describeNumber(r.vertAdvY);
       },
       "5 -2.5 3 4"},
      {"<svg><font horiz-adv-x='5' HORIZ-ADV-X='6'/></svg>", kRepeatedAttribute, nullptr, ""},
      {"<svg><font horiz-adv-x='5px'/></svg>", kBadValue, nullptr, ""},
      {"<svg><font horiz-adv-x=''/></svg>", kMissing, nullptr, ""},
      // Names beginning with fullFontName, fontVariant or fontWeight are skipped, repeats too.
      {"<svg><font fullFontName='A' fullFontName='B' fontVariantX='' fontWeight=''/></svg>", kOk, nullptr, ""},
      {"<svg><font xml:lang='en'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><font xml:base='b)' externalResourcesRequired='TRUE' class='c' fill='red'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         // The stored base ends before the closing parenthesis, so "b)" becomes "b". The 1 stands
         // for TRUE, which is accepted in capitals, and the fill shows that font carries a
         // presentation block.
         const auto& r = first<SvgFontRecord>(c);
         return describe(r.xmlBase) + std::to_string(r.externalResourcesRequired) +
                describe(r.presentation.fill.color.text);
       },
       "\"b\"1\"red\""},
      {"<svg><glyph unicode=' x ' glyph-name='a,b  c' lang='en, fr' orientation='V' arabic-form='ISOLATED' "
       "d='M0 0L10 10' horiz-adv-x='7'/></svg>",
       kOk,
       [](const SvgLoadContext& c) {
         // The unicode value loses its outer blanks. In the word lists commas and runs of blanks
         // become one space, so "a,b  c" is stored as "a b c". The "13" in the expected text is
         // two keyword values side by side, 1 for orientation V and 3 for ISOLATED. The path
         // follows as two absolute segments, and the advance comes last.
         const auto& r = first<SvgGlyphRecord>(c);
         return describe(r.unicode) + describe(r.glyphName) + describe(r.lang) + std::to_string(r.orientation) +
                std::to_string(r.arabicForm) + " " + describe(r.d) + " " + describeNumber(r.horizAdvX);
       },
       "\"x\"\"a b c\"\"en fr\"13 M 0 0|L 10 10 7"},
      {"<svg><glyph orientation='x'/></svg>", kBadValue, nullptr, ""},
      {"<svg><glyph arabic-form='final'/></svg>", kBadValue, nullptr, ""},
      {"<svg><glyph d=''/></svg>", kMissing, nullptr, ""},
      {"<svg><glyph d='M+1 2'/></svg>", kMissing, nullptr, ""},  // a path-data syntax error
      {"<svg><glyph unicode=''/></svg>", kMissing, nullptr, ""},
      {"<svg><glyph HORIZ-ADV-X='1'/></svg>", kUnknownAttribute, nullptr, ""},  // exact here
      {"<svg><glyph horiz-origin-x='1'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><glyph externalResourcesRequired='true'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><missing-glyph d='M1 2' vert-adv-y='9' style='stroke:blue'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         // The stroke colour arrives through the style attribute, which shows that style
         // declarations end up in the same block as presentation attributes.
         const auto& r = first<SvgMissingGlyphRecord>(c);
         return describe(r.d) + " " + describeNumber(r.vertAdvY) + " " + describe(r.presentation.stroke.color.text);
       },
       "M 1 2 9 \"blue\""},
      {"<svg><missing-glyph unicode='x'/></svg>", kUnknownAttribute, nullptr, ""},
  };
  runCases(cases);
}

// Numbers here take no exponent, so k='1e1' is a bad value. font-face rejects fill and style
// because its record has no presentation block, yet it reads font-size and the other font
// properties as attributes of its own. An unknown unit on font-size gives kUnknownAttribute,
// whereas a weight outside the keyword list gives kBadValue.
TEST(FontElements, KerningAndFontFaceAttributes) {
  const Case cases[] = {
      {"<svg><hkern u1='a, b  c' k='10'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const auto& r = first<SvgKernRecord>(c);
         return describe(r.u1) + " " + describeNumber(r.k);
       },
       "\"a b c\" 10"},
      {"<svg><vkern g1='x' u2='y' g2='z,w'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         // Both kerning elements store into the same record type. "z,w" becomes "z w", as in the
         // other word lists.
         const auto& r = first<SvgKernRecord>(c);
         return describe(r.g1) + describe(r.u2) + describe(r.g2);
       },
       "\"x\"\"y\"\"z w\""},
      {"<svg><hkern k=''/></svg>", kMissing, nullptr, ""},
      {"<svg><hkern u1=''/></svg>", kMissing, nullptr, ""},
      {"<svg><vkern k='1e1'/></svg>", kBadValue, nullptr, ""},
      {"<svg><hkern class='c'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><font-face font-family=' Serif Sans ' font-style='italic' font-weight='900' font-variant='SMALL-CAPS' "
       "font-stretch='condensed' font-size='10pt'/></svg>",
       kOk,
       [](const SvgLoadContext& c) {
         // The keywords are stored as codes and not as their written values: weight 900 is 12,
         // condensed is 5, and italic and small-caps are both 1. The family loses only its outer
         // blanks and keeps the one between its words.
         const auto& r = first<SvgFontFaceRecord>(c);
         return describe(r.fontFamily) + " " + std::to_string(r.fontStyle) + " " + std::to_string(r.fontWeight) + " " +
                std::to_string(r.fontVariant) + " " + std::to_string(r.fontStretch) + " " + describe(r.fontSize);
       },
       "\"Serif Sans\" 1 12 1 5 10pt"},
      {"<svg><font-face units-per-em='2048' x-height='500' v-mathematical='-1' strikethrough-thickness='.5'/></svg>",
       kOk,
       [](const SvgLoadContext& c) {
         // A leading minus sign and a fraction without a leading zero are both accepted, so '.5'
         // is read as 0.5.
         const auto& r = first<SvgFontFaceRecord>(c);
         return describeNumber(r.unitsPerEm) + " " + describeNumber(r.xHeight) + " " + describeNumber(r.vMathematical) +
                " " + describeNumber(r.strikethroughThickness);
       },
       "2048 500 -1 0.5"},
      {"<svg><font-face panose-1='1,2 3' unicode-range='U+20-7F' bbox=' 0 0 1 1 ' widths=' w '/></svg>", kOk,
       [](const SvgLoadContext& c) {
         // panose-1 is read as a word list, so its comma turns into a space and "1,2 3" becomes "1
         // 2 3". The blanks around bbox and widths are cut off.
         const auto& r = first<SvgFontFaceRecord>(c);
         return describe(r.panose1) + describe(r.unicodeRange) + describe(r.bbox) + describe(r.widths);
       },
       "\"1 2 3\"\"U+20-7F\"\"0 0 1 1\"\"w\""},
      {"<svg><font-face font-weight='950'/></svg>", kBadValue, nullptr, ""},
      {"<svg><font-face font-size='10qq'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><font-face ascent=''/></svg>", kMissing, nullptr, ""},
      {"<svg><font-face panose-1=''/></svg>", kMissing, nullptr, ""},
      {"<svg><font-face fill='red'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><font-face style='fill:red'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><font-face-uri xlink:href='#f' xlink:title='t'/><definition-src xlink:href='d.svg'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         // A reference that starts with '#' is stored without that sign, while a file name is kept
         // whole. The two elements are siblings, so definition-src is entry 2.
         return describe(first<SvgFontFaceUriRecord>(c).href) + describe(first<SvgFontFaceUriRecord>(c).xlink.title) +
                describe(recordAt<SvgFontFaceUriRecord>(c, 2).href);
       },
       "\"f\"\"t\"\"d.svg\""},
      {"<svg><font-face-format string=' truetype '/><font-face-name name=' Arial '/></svg>", kOk,
       [](const SvgLoadContext& c) {
         return describe(first<SvgFontFaceFormatRecord>(c).string) +
                describe(recordAt<SvgFontFaceNameRecord>(c, 2).name);
       },
       "\"truetype\"\"Arial\""},
      {"<svg><font-face-name name=''/></svg>", kMissing, nullptr, ""},
      {"<svg><font-face-src xml:base='u)'/></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(first<SvgXmlBaseRecord>(c).xmlBase); }, "\"u\""},
      {"<svg version='1.0'><font-face-src xml:base='u)'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><font-face-src xlink:href='#x'/></svg>", kUnknownAttribute, nullptr, ""},
  };
  // The font-face-src cases depend on the document version: xml:base is accepted by default but is
  // an unknown attribute under version 1.0. The root must therefore pass its version on before its
  // children are read.
  runCases(cases);
}

// The flow elements differ in what they accept. Only div takes the transform keyword, and p
// rejects it as unknown. br carries no presentation block and rejects class and xml:space,
// although it still takes the conditional attributes and xml:base.
TEST(FlowElements, AttributesAndRecords) {
  const Case cases[] = {
      {"<svg><div transform='Exact' xml:space='preserve' systemLanguage='en' fill='red'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         // The leading "11" is two fields: 1 for the transform keyword, then 1 for
         // xml:space='preserve'.
         const auto& r = first<SvgDivRecord>(c);
         return std::to_string(r.transformKeyword) + std::to_string(r.xmlSpace) + describe(r.systemLanguage) +
                describe(r.presentation.fill.color.text);
       },
       "11\"en\"\"red\""},
      // transform of div is a keyword, not a transform list.
      {"<svg><div transform='translate(1,2)'/></svg>", kBadValue, nullptr, ""},
      {"<svg><div transform=''/></svg>", kMissing, nullptr, ""},
      {"<svg><div onclick='x' requiredExtensions='y' class='c'/></svg>", kOk, nullptr, ""},
      {"<svg><div externalResourcesRequired='true'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><p transform='auto'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><span xml:lang='en-GB' requiredFeatures='org.w3c.svg.static'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         // The language and the feature string are stored as numbers, so 'org.w3c.svg.static'
         // comes out as 4. The br case below gives 1 for plain 'org.w3c.svg'.
         const auto& r = first<SvgFlowRecord>(c);
         return std::to_string(r.xmlLang) + " " + std::to_string(r.requiredFeatures);
       },
       "1 4"},
      {"<svg><region font-size='3em'/></svg>", kOk,
       [](const SvgLoadContext& c) { return describe(first<SvgFlowRecord>(c).presentation.fontSize); }, "3em"},
      {"<svg><br requiredFeatures='org.w3c.svg' systemLanguage='fr' xml:base='b)'/></svg>", kOk,
       [](const SvgLoadContext& c) {
         const auto& r = first<SvgBrRecord>(c);
         return std::to_string(r.requiredFeatures) + describe(r.systemLanguage) + describe(r.xmlBase);
       },
       "1\"fr\"\"b\""},
      {"<svg><br class='c'/></svg>", kUnknownAttribute, nullptr, ""},
      {"<svg><br xml:space='default'/></svg>", kUnknownAttribute, nullptr, ""},
  };
  runCases(cases);
}

TEST(FlowElements, KnownOnlyInVersion1_1) {
  struct Version {
    const char* root;
    std::int32_t entries;
  };
  // Under 1.1, stated or by default, all eight elements get an entry. Under 1.0 and 1.2 the div is
  // skipped with everything inside it, including the text element, which leaves the root and the
  // outer text.
  for (const Version v : {Version{"<svg>", 8}, Version{"<svg version='1.1'>", 8}, Version{"<svg version='1.0'>", 2},
                          Version{"<svg version='1.2'>", 2}}) {
    SCOPED_TRACE(v.root);
    SvgLoadContext context;
    ASSERT_EQ(readSvg(context, std::string(v.root) + "<div><p><span/><region/><br/></p><text/></div><text/></svg>"),
              kOk);
    EXPECT_EQ(context.elementCount, v.entries);
    // The last entry is the outer text in every version, so reading resumes properly after a
    // skipped subtree.
    EXPECT_EQ(context.elements[context.elementCount - 1].type, kTextElement);
  }
  SvgLoadContext context;
  // The separate name keeps this document from overwriting the file of the loop above. Entry 0 is
  // the root, so the flow elements start at index 1.
  ASSERT_EQ(readSvg(context, "<svg><div><p><span/><region/><br/></p></div></svg>", "types"), kOk);
  const std::int32_t types[] = {kDivElement, kPElement, kSpanElement, kRegionElement, kBrElement};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(context.elements[i + 1].type, types[i]);
}

TEST(FontElements, OnlyTheDrawableFontElementsCarryAPresentationBlock) {
  SvgLoadContext context;
  ASSERT_EQ(readSvg(context,
                    "<svg fill='red'><font><glyph/><hkern/><font-face><font-face-src/></font-face></font>"
                    "<div><br/></div></svg>"),
            kOk);
  ASSERT_EQ(context.elementCount, 8);
  // The fill is set only on the root, so it reaches the glyph by being copied from svg to font and
  // from font to glyph. Each step needs a parent that carries a block.
  EXPECT_EQ(describe(recordAt<SvgGlyphRecord>(context, 2).presentation.fill.color.text), "\"red\"");
  // In document order: svg, font, glyph, hkern, font-face, font-face-src, div, br. presentation()
  // returns null for a record without a block, which is how the table tells the two kinds apart.
  const bool carries[] = {true, true, true, false, false, false, true, false};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(context.elements[i].record.presentation() != nullptr, carries[i]) << i;
}

}  // namespace
}  // namespace svgfilter::svgread

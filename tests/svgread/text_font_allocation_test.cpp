// One document with every text, font and flow element, each with the
// attributes that allocate (lists, texts, word lists, path data, ids,
// classes, presentation strings) and text content to capture, read with
// each allocation failing in turn: every failure must end the load with
// kNoMemory, and the sanitizer build checks that nothing leaks.
#include <gtest/gtest.h>

#include "element_reader_support.h"
#include "platform/win32/allocation_hook.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

constexpr const char* kEveryElement =
    "<svg fill='red'>"
    "<text id='t' class='a b' x='1' dx='1 2 3 4 5 6' rotate='1 2 3 4 5 6' transform='scale(2)' "
    "systemLanguage='en' xml:base='b)' style='font-family:Serif'>A"
    "<tspan id='s' x='1 2' y='3' dx='4' dy='5' rotate='6' font-family='Sans'> B <tspan>C</tspan></tspan>"
    "<tref xlink:href='#t' x='1' xlink:title='T' xlink:role='r)'/>"
    "<textPath xlink:href='#p' startOffset='1'>D</textPath>"
    "<altGlyph xlink:href='#g' glyphRef='g' format='f' x='1' rotate='2'>E</altGlyph></text>"
    "<altGlyphDef id='d' xml:base='b)'><altGlyphItem id='i'><glyphRef xlink:href='#x' glyphRef='g' format='f' "
    "font-family='F'/></altGlyphItem></altGlyphDef>"
    "<font id='f' class='a' xml:base='b)'>"
    "<glyph unicode='x' glyph-name='a b' lang='en' d='M0 0L1 1L2 2L3 3L4 4L5 5L6 6L7 7L8 8L9 9L1 1L2 2L3 3L4 4L5 5Z'/>"
    "<missing-glyph d='M0 0' stroke='blue'/>"
    "<hkern u1='a' g1='b' u2='c' g2='d' k='1'/><vkern u1='a'/>"
    "<font-face font-family='F' panose-1='1 2' unicode-range='U+0' bbox='0 0 1 1' widths='w'>"
    "<font-face-src xml:base='b)'><font-face-uri xlink:href='#u' xlink:arcrole='a)'/>"
    "<font-face-format string='s'/><font-face-name name='n'/></font-face-src>"
    "<definition-src xlink:href='#d'/></font-face></font>"
    "<div id='v' systemLanguage='en' transform='auto'><p class='c'><span/><region/><br systemLanguage='fr'/></p></div>"
    "</svg>";

TEST(TextFontAllocationFailure, EveryFailureGivesNoMemory) {
  std::int32_t result = kNoMemory;
  std::int64_t failures = 0;
  for (std::int64_t n = 1; result == kNoMemory; ++n) {
    SvgLoadContext context;
    platform::testing::failNthAllocation(n);
    result = testing::readSvg(context, kEveryElement);
    platform::testing::failNthAllocation(0);
    if (result == kOk) break;
    ++failures;
    EXPECT_EQ(result, kNoMemory) << "allocation " << n;
  }
  EXPECT_EQ(result, kOk);
  EXPECT_GT(failures, 100);

  SvgLoadContext context;
  ASSERT_EQ(testing::readSvg(context, kEveryElement, "check"), kOk);
  EXPECT_EQ(context.elementCount, 26);
}

}  // namespace
}  // namespace svgfilter::svgread

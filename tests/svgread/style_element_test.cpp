// The style element: its attributes, the media list, the required type, and
// the text it stores without applying it.
#include "svgread/style_element.h"

#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "paint_reader_support.h"
#include "svgfilter/result_codes.h"
#include "svgread/paint_server_elements.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;
using testing::readSvg;
using testing::recordAt;
using testing::runCases;
using Case = testing::ReadCase;

// Flattens a record to one line, so that one string comparison covers five fields. media is
// printed as a decimal bit mask: screen and print give 64 + 16 = 80.
std::string describeStyle(const SvgStyleRecord& r) {
  return "media=" + std::to_string(r.media) + " space=" + std::to_string(r.xmlSpace) +
         " type=" + std::to_string(r.type) + " base=" + describe(r.xmlBase) + " sheet=" + describe(r.sheet);
}

TEST(StyleElement, AttributesAndTheStoredSheet) {
  // The order of attributes decides which failure is reported. With title first, reading stops
  // there while type is still unset, which gives kMissingAttribute; with type first, the same
  // title gives kUnknownAttribute. White space in the sheet collapses to single blanks unless
  // xml:space is preserve, on the element or on the root, and the record prints space=0 in both of
  // those cases.
  const Case cases[] = {
      {"<svg><style type=\"text/css\"></style></svg>", kOk,
       "media=0 space=0 type=0 base=null sheet=\"<STRING></STRING>\""},
      {"<svg><style type=\"TEXT/CSS\" media=\"screen, print\"></style></svg>", kOk,
       "media=80 space=0 type=0 base=null sheet=\"<STRING></STRING>\""},
      {"<svg><style type=\"text/css\" media=\"\" id=\"s\" xml:base=\"u)\" xml:space=\"preserve\">a  b</style></svg>",
       kOk, "media=0 space=0 type=0 base=\"u\" sheet=\"<STRING>a  b</STRING>\""},
      {"<svg><style type=\"text/css\">\n  .a { fill: red }\n</style></svg>", kOk,
       "media=0 space=0 type=0 base=null sheet=\"<STRING> .a { fill: red } </STRING>\""},
      {"<svg xml:space=\"preserve\"><style type=\"text/css\">a  b</style></svg>", kOk,
       "media=0 space=0 type=0 base=null sheet=\"<STRING>a  b</STRING>\""},
      // A sheet in a CDATA section is kept.
      {"<svg><style type=\"text/css\"><![CDATA[ .a{fill:red} ]]></style></svg>", kOk,
       "media=0 space=0 type=0 base=null sheet=\"<STRING> .a{fill:red} </STRING>\""},
      // type is required, also when the loop stopped before it.
      {"<svg><style></style></svg>", kMissingAttribute, ""},
      {"<svg><style media=\"screen\"/></svg>", kMissingAttribute, ""},
      {"<svg><style title=\"x\" type=\"text/css\"></style></svg>", kMissingAttribute, ""},
      {"<svg><style type=\"text/css\" title=\"x\"></style></svg>", kUnknownAttribute, ""},
      // An empty-element tag has no text content at all.
      {"<svg><style type=\"text/css\"/></svg>", kMissing, ""},
      {"<svg><style type=\"text/javascript\"></style></svg>", kBadValue, ""},
      {"<svg><style type=\"\"></style></svg>", kBadValue, ""},
      {"<svg><style type=\"text/css\" xml:space=\"default\"></style></svg>", kBadValue, ""},
      {"<svg><style type=\"text/css\" xml:space=\"\"></style></svg>", kBadValue, ""},
      {"<svg><style type=\"text/css\" xml:lang=\"en\"></style></svg>", kUnknownAttribute, ""},
      {"<svg><style type=\"text/css\" class=\"a\"></style></svg>", kUnknownAttribute, ""},
      {"<svg><style type=\"text/css\" style=\"fill:red\"></style></svg>", kUnknownAttribute, ""},
      {"<svg version=\"1.0\"><style type=\"text/css\" xml:base=\"u)\"></style></svg>", kUnknownAttribute, ""},
      {"<svg><style type=\"text/css\" media=\"all\" media=\"tv\"></style></svg>", kRepeatedAttribute, ""},
      {"<svg><style type=\"text/css\" ID=\"a\" id=\"b\"></style></svg>", kRepeatedAttribute, ""},
  };
  runCases<SvgStyleRecord>(cases, describeStyle);
}

TEST(StyleElement, MediaList) {
  struct MediaCase {
    const char* text;
    std::int32_t result;
    std::uint32_t media;
  };
  // Each medium owns one bit, from aural = 1 up to tv = 256, and all is their sum, 511. A medium
  // whose bit is already set is refused: screen screen fails, and so does all tv, because all has
  // set the tv bit. The word all is exempt from this, so tv all and all all succeed.
  const MediaCase cases[] = {
      {"", kOk, 0},
      {" \t\r\n, ", kOk, 0},
      {"aural", kOk, 1},
      {"Braille,EMBOSSED", kOk, 2 | 4},
      {"handheld print projection", kOk, 8 | 16 | 32},
      {"screen,tty\ttv", kOk, 64 | 128 | 256},
      {"screen, print", kOk, 80},
      {"all", kOk, 511},
      {"all all", kOk, 511},
      {"tv all", kOk, 511},
      {"all tv", kBadValue, 7},
      {"screen screen", kBadValue, 7},
      {"screen;print", kBadValue, 7},
      {"speech", kBadValue, 7},
  };
  for (const MediaCase& c : cases) {
    SCOPED_TRACE(c.text);
    // 7 is a marker that no successful case here produces. Finding it after a failure shows that
    // parseMedia leaves its output untouched then, even when an earlier word in the list was
    // valid.
    std::uint32_t media = 7;
    EXPECT_EQ(parseMedia(c.text, media), c.result);
    EXPECT_EQ(media, c.media);
  }
}

// The sheet is stored, never applied: a class it styles selects nothing,
// and no font face is taken from it.
TEST(StyleElement, TheSheetIsNotApplied) {
  SvgLoadContext context;
  ASSERT_EQ(readSvg(context,
                    "<svg><style id=\"s\" type=\"text/css\">.a { fill: red } "
                    "@font-face { font-family: F; src: url(f.ttf) }</style>"
                    "<solidColor class=\"a\"/></svg>"),
            kOk);
  // Entry 0 is the root and entry 1 the style element, which makes the solidColor entry 2.
  const SvgSolidColorRecord* painted = recordAt<SvgSolidColorRecord>(context, 2);
  ASSERT_NE(painted, nullptr);
  // black is the fill that remains when nothing sets one; a sheet applied through class a would
  // make it red.
  EXPECT_EQ(painted->presentation.fill.color.text.view(), "black");
  EXPECT_EQ(context.fontFaces.count(), 0);
  // The id on the style element is registered even though its sheet has no effect.
  ASSERT_EQ(context.ids.count(), 1);
  EXPECT_EQ(context.ids[0].elementIndex, 1);
  // style carries no presentation block.
  EXPECT_EQ(context.elements[1].record.presentation(), nullptr);
}

}  // namespace
}  // namespace svgfilter::svgread

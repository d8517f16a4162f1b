/*
 * Feeds style attribute texts to readStyleAttribute and compares both its result code and the
 * changes left in a presentation block. The two are checked apart because one declaration can fail
 * while others in the same text take effect. Each block passes through initPresentation first, so
 * that describeChanges starts from the defaults. Cases that resolve entities need a loaded
 * document; the others use a bare context.
 */
#include "svgread/style_attribute.h"

#include <gtest/gtest.h>

#include <string>

#include "attribute_test_support.h"
#include "presentation_describe.h"

namespace svgfilter::svgread {
namespace {

using testing::describeChanges;
using testing::LoadedDocument;

// Placed ahead of the root element to give the loaded document its entities. The two unknown ones
// hold the same declarations in opposite order, and nested holds a reference instead of a
// declaration.
constexpr std::string_view kEntities =
    "<!DOCTYPE svg [\n"
    "  <!ENTITY st1 'fill:#00FF00;'>\n"
    "  <!ENTITY unknownLast 'fill:red;foo:bar'>\n"
    "  <!ENTITY unknownFirst 'foo:bar;fill:red'>\n"
    "  <!ENTITY nested '&st1;'>\n"
    "]>\n";

struct StyleCase {
  std::string_view style;
  std::int32_t code;
  std::string_view changes;  // describeChanges of the block
};

// The colour is kept as text here: rgb stays 0,0,0 for a hex value and for a name, and form tells
// the two apart, 0 against 2.
const std::string kGreen = "fill={type=2 form=0 rgb=0,0,0 text=\"#00FF00\"}";
const std::string kRed = "fill={type=2 form=2 rgb=0,0,0 text=\"red\"}";

TEST(StyleAttribute, AppliesEveryDeclarationAndGivesTheLastResult) {
  // The replacement text of nested is itself a reference, which is not expanded again but read as
  // a declaration with an unknown name, so nothing changes. A reference to an entity that does not
  // exist counts as success, which is why fill:red followed by &missing; gives kOk.
  const StyleCase kCases[] = {
      {"", kOk, ""},
      {" ;; ; ", kOk, ""},
      // Every declaration is applied; only the last decides the result.
      {"fill:red; foo:bar", kUnknownAttribute, kRed},
      {"foo:bar; fill:red", kOk, kRed},
      {"fill:red;foo:bar;  ", kUnknownAttribute, kRed},
      {"stroke-width:2px; fill:red", kOk, kRed},
      {"fill:red; stroke-width:2px", kBadValue, kRed},
      // White space goes from names and values alike.
      {" f ill : r e d ; ", kOk, kRed},
      {"font-family: Times New Roman", kOk, "fontFamily=\"TimesNewRoman\""},
      {"stroke-dasharray: 5 5", kOk, "strokeDasharray={kind=1 55}"},
      {"font-family:a:b", kOk, "fontFamily=\"a:b\""},
      {":red", kUnknownAttribute, ""},
      // Entity references, one level deep.
      {"&st1;", kOk, kGreen},
      {"& st1 ;", kOk, kGreen},
      {"&missing;", kOk, ""},
      {"fill:red;&missing;", kOk, kRed},
      {"&st1;foo:bar", kUnknownAttribute, kGreen},
      {"&unknownLast;", kUnknownAttribute, kRed},
      {"&unknownFirst;", kOk, kRed},
      {"&nested;", kUnknownAttribute, ""},
      {"&st1:x", kUnknownAttribute, ""},
  };
  for (const StyleCase& c : kCases) {
    SCOPED_TRACE(std::string(c.style));
    LoadedDocument loaded(std::string(kEntities) + "<svg/>");
    SvgPresentation block;
    ASSERT_EQ(initPresentation(block), kOk);
    EXPECT_EQ(readStyleAttribute(loaded.context, block, c.style), c.code);
    EXPECT_EQ(describeChanges(block), c.changes);
  }
}

TEST(StyleAttribute, EntityReferenceWithoutADocumentDoesNothing) {
  SvgLoadContext context;
  SvgPresentation block;
  ASSERT_EQ(initPresentation(block), kOk);
  EXPECT_EQ(readStyleAttribute(context, block, "&st1;"), kOk);
  EXPECT_EQ(describeChanges(block), "");
}

// Names and values of up to 255 characters (after white space is removed)
// are read; a longer one is rejected and not applied.
TEST(StyleAttribute, NameAndValueLimits) {
  const std::string family255(kMaxDeclarationPart, 'f');
  const std::string family256(kMaxDeclarationPart + 1, 'f');
  const std::string name255(kMaxDeclarationPart, 'n');
  const std::string name256(kMaxDeclarationPart + 1, 'n');
  struct LimitCase {
    std::string style;
    std::int32_t code;
    std::string changes;
  };
  // An oversized part is a failed declaration like any other: alone it gives kBadValue, but with
  // fill:red after it the result is kOk and the font family stays unchanged.
  const LimitCase kCases[] = {
      {"font-family:" + family255, kOk, "fontFamily=\"" + family255 + "\""},
      {"font-family:" + family256, kBadValue, ""},
      {"font-family: " + family255 + "   ", kOk, "fontFamily=\"" + family255 + "\""},
      {"font-family:" + family256 + ";fill:red", kOk, kRed},
      {name255 + ":1", kUnknownAttribute, ""},
      {name256 + ":1", kBadValue, ""},
  };
  for (const LimitCase& c : kCases) {
    SCOPED_TRACE(c.style.size());
    SvgLoadContext context;
    SvgPresentation block;
    ASSERT_EQ(initPresentation(block), kOk);
    EXPECT_EQ(readStyleAttribute(context, block, c.style), c.code);
    EXPECT_EQ(describeChanges(block), c.changes);
  }
}

TEST(StyleAttribute, DeclarationsFollowTheVersionRules) {
  SvgLoadContext context;
  context.svgVersion = kSvgVersion1_0;
  SvgPresentation block;
  ASSERT_EQ(initPresentation(block), kOk);
  // Under the 1.0 rules this property is refused by name, while the next one is accepted and its
  // value stored as 1.
  EXPECT_EQ(readStyleAttribute(context, block, "color-interpolation-filters:auto"), kUnknownAttribute);
  EXPECT_EQ(readStyleAttribute(context, block, "dominant-baseline:autosense-script"), kOk);
  EXPECT_EQ(block.dominantBaseline, 1);
}

}  // namespace
}  // namespace svgfilter::svgread

// The readers of path, rect, circle, ellipse, line, polyline and polygon:
// defaults, own attributes, required attributes (whose absence replaces the
// loop's result) and the corrections of rect's corner radii.
#include "svgread/shape_elements.h"

#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "structure_test_support.h"
#include "svgfilter/result_codes.h"
#include "svgread/element_types.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;
using testing::readSvgText;
using testing::recordAt;

// Puts the shape inside an svg root, so the root takes record 0 and the shape record 1, which is
// the index the tests below ask for. The returned code is that of the whole load.
std::int32_t readShape(SvgLoadContext& context, const std::string& element) {
  return readSvgText(context, "<svg>" + element + "</svg>");
}

TEST(ShapeElements, DefaultsAndOwnAttributes) {
  struct Case {
    const char* element;
    // A plain function pointer, so each case's lambda must capture nothing. It gets the context
    // rather than a record because every shape has its own record type, which the lambda names
    // when it calls recordAt.
    std::string (*fields)(const SvgLoadContext&);
    const char* expected;
  };
  const Case cases[] = {
      {"<rect width='10' height='5'/>",
       [](const SvgLoadContext& c) {
         const auto* r = recordAt<SvgRectRecord>(c, 1);
         // Defaults carry the px unit, while a number written without a unit prints bare. That
         // difference shows whether a value came from the document: y='2' in the next case prints
         // as 2, an absent y as 0px.
         return describe(r->x) + " " + describe(r->y) + " " + describe(r->rx) + " " + describe(r->ry);
       },
       "0px 0px 0px 0px"},
      {"<rect x='1in' y='2' width='10%' height='5mm'/>",
       [](const SvgLoadContext& c) {
         const auto* r = recordAt<SvgRectRecord>(c, 1);
         return describe(r->x) + " " + describe(r->y) + " " + describe(r->width) + " " + describe(r->height);
       },
       "1in 2 10% 5mm"},
      {"<circle r='5'/>",
       [](const SvgLoadContext& c) {
         const auto* r = recordAt<SvgCircleRecord>(c, 1);
         return describe(r->r) + " " + describe(r->cx) + " " + describe(r->cy);
       },
       "5 0px 0px"},
      {"<circle cx='1' cy='2pt' r='3em'/>",
       [](const SvgLoadContext& c) {
         const auto* r = recordAt<SvgCircleRecord>(c, 1);
         return describe(r->r) + " " + describe(r->cx) + " " + describe(r->cy);
       },
       "3em 1 2pt"},
      {"<ellipse rx='4' ry='5'/>",
       [](const SvgLoadContext& c) {
         const auto* r = recordAt<SvgEllipseRecord>(c, 1);
         return describe(r->rx) + " " + describe(r->ry) + " " + describe(r->cx) + " " + describe(r->cy);
       },
       "4 5 0px 0px"},
      {"<ellipse cx='7' cy='8' rx='4' ry='5'/>",
       [](const SvgLoadContext& c) {
         const auto* r = recordAt<SvgEllipseRecord>(c, 1);
         return describe(r->cx) + " " + describe(r->cy);
       },
       "7 8"},
      {"<line/>",
       [](const SvgLoadContext& c) {
         const auto* r = recordAt<SvgLineRecord>(c, 1);
         // A line has no required attribute, so the empty element loads and all four ends take
         // their defaults.
         return describe(r->x1) + " " + describe(r->y1) + " " + describe(r->x2) + " " + describe(r->y2);
       },
       "0px 0px 0px 0px"},
      {"<line x1='1' y1='2cm' x2='3' y2='4%' marker-end='url(#m)'/>",
       [](const SvgLoadContext& c) {
         const auto* r = recordAt<SvgLineRecord>(c, 1);
         // The marker lives in the presentation block, not among the line's own fields. From
         // url(#m) only the bare id m is kept, next to a kind that marks it as a reference.
         return describe(r->x1) + " " + describe(r->y1) + " " + describe(r->x2) + " " + describe(r->y2) + " " +
                describe(r->presentation.markerEnd);
       },
       "1 2cm 3 4% kind=1 id=\"m\""},
      {"<polyline/>", [](const SvgLoadContext& c) { return describe(recordAt<SvgPolylineRecord>(c, 1)->points); }, ""},
      {"<polyline points='1.5,2 3 4.25'/>",
       [](const SvgLoadContext& c) { return describe(recordAt<SvgPolylineRecord>(c, 1)->points); },
       "(1.5,2) (3,4.25)"},
      {"<polygon points='0 0 10 0 5 5' fill-rule='evenodd'/>",
       [](const SvgLoadContext& c) {
         // The points are stored as written: three pairs give three points, and the first is not
         // repeated at the end to close the polygon. The trailing 1 is the stored code for
         // evenodd.
         return describe(recordAt<SvgPolygonRecord>(c, 1)->points) + " " +
                std::to_string(recordAt<SvgPolygonRecord>(c, 1)->presentation.fillRule);
       },
       "(0,0) (10,0) (5,5) 1"},
      {"<path d='M1 2L3 4z' pathLength='10' transform='scale(2)'/>",
       [](const SvgLoadContext& c) {
         const auto* r = recordAt<SvgPathRecord>(c, 1);
         // The path length is a floating-point value, so std::to_string prints it with six
         // decimals, 10 as 10.000000. The single factor of scale(2) is stored for both axes, hence
         // scale 2 2, and the unused places stay zero.
         return describe(r->pathData) + " " + std::to_string(r->pathLength.value) + " " + describe(r->transform);
       },
       "M 1 2|L 3 4|z 0 0 10.000000 scale 2 2 0 0 0 0"},
      {"<path d=''/>", [](const SvgLoadContext& c) { return describe(recordAt<SvgPathRecord>(c, 1)->pathData); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    SvgLoadContext context;
    // The fields may be looked at only after a successful load, since the lambdas use the record
    // straight away. A failed ASSERT leaves the whole test, so the cases after it do not run.
    ASSERT_EQ(readShape(context, c.element), kOk);
    EXPECT_EQ(c.fields(context), c.expected);
  }
}

TEST(ShapeElements, TypeCodes) {
  SvgLoadContext context;
  ASSERT_EQ(readShape(context,
                      "<path d='M0 0'/><rect width='1' height='1'/><circle r='1'/><ellipse rx='1' ry='1'/>"
                      "<line/><polyline/><polygon/>"),
            kOk);
  const std::int32_t types[] = {kPathElement, kRectElement,     kCircleElement, kEllipseElement,
                                kLineElement, kPolylineElement, kPolygonElement};
  ASSERT_EQ(context.elementCount, 8);
  // Elements are stored in document order, and the root svg holds index 0, so shape i of the list
  // is element i + 1. The seven shapes and the root make up the count of 8.
  for (std::int32_t i = 0; i < 7; ++i) EXPECT_EQ(context.elements[i + 1].type, types[i]);
  EXPECT_NE(recordAt<SvgPolylineRecord>(context, 6), nullptr);
  // Index 7 is the polygon. It can be fetched as a polyline record too, so the type code checked
  // above is what tells the two apart.
  EXPECT_NE(recordAt<SvgPolylineRecord>(context, 7), nullptr);
}

// The check after the loop runs also when the loop failed, and its -778
// replaces that failure; a required attribute read before the failure
// leaves the failure standing.
TEST(ShapeElements, RequiredAttributes) {
  struct Case {
    const char* element;
    std::int32_t result;
  };
  // Attributes are read from left to right and reading stops at the first failure. With
  // width='abc' first, height is never reached, so the check reports it missing. With height
  // first, both names have been seen and width's own error remains. Being seen is what counts, not
  // the value: a width and height of 0 are accepted.
  const Case cases[] = {
      {"<rect width='10'/>", kMissingAttribute},
      {"<rect height='10'/>", kMissingAttribute},
      {"<rect/>", kMissingAttribute},
      {"<rect width='abc' height='10'/>", kMissingAttribute},
      {"<rect height='10' width='abc'/>", kUnknownAttribute},
      {"<rect height='10' foo='1' width='1'/>", kMissingAttribute},
      {"<rect width='0' height='0'/>", kOk},
      {"<circle/>", kMissingAttribute},
      {"<circle cx='1' cy='1'/>", kMissingAttribute},
      {"<circle r='-'/>", kUnknownAttribute},  // read, then rejected: the failure stands
      {"<ellipse rx='1'/>", kMissingAttribute},
      {"<ellipse ry='1'/>", kMissingAttribute},
      {"<path/>", kMissingAttribute},
      {"<path pathLength='1'/>", kMissingAttribute},
      {"<path d='M+1 2'/>", kMissing},
      {"<path d='M0 0' pathLength='-1'/>", kBadValue},
      {"<line x1='1' x1='2'/>", kRepeatedAttribute},
      {"<polyline points='1 2 3'/>", kOddPointList},
      {"<polygon points=',1 2'/>", kBadPointList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    SvgLoadContext context;
    // EXPECT instead of ASSERT: no record is used afterwards, so one wrong code need not stop the
    // remaining cases.
    EXPECT_EQ(readShape(context, c.element), c.result);
  }
}

// Every element here is given its required attributes. Without them the check after the loop would
// put kMissingAttribute in place of the result that the tested name produces.
TEST(ShapeElements, AcceptedAndSkippedNames) {
  struct Case {
    const char* element;
    std::int32_t result;
  };
  // Skipped names also escape the check for repeats, which is why font-size and title may each
  // appear twice on path. Names that are recognised have their values checked:
  // requiredFeatures='nonsense' fails on rect with kBadValue, not as an unknown name.
  const Case cases[] = {
      // path skips i:, font..., a:, enable-background... and title, unchecked.
      {"<path d='M0 0' i:x='1' font-size='3' font-size='4' a:b='2' enable-background='new' title='t' title='u'/>",
       kOk},
      {"<path d='M0 0' marker-start='url(#m)' stroke-width='2' clip-path='none' color='red'/>", kOk},
      {"<path d='M0 0' stop-color='red'/>", kUnknownAttribute},
      // circle and line skip i: and font...; rect and ellipse do not.
      {"<circle r='1' font-size='12' i:a='1'/>", kOk},
      {"<line font-weight='bold' i:a='1'/>", kOk},
      {"<circle r='1' foo='1'/>", kUnknownAttribute},
      {"<rect width='1' height='1' font-size='12'/>", kUnknownAttribute},
      {"<ellipse rx='1' ry='1' i:a='1'/>", kUnknownAttribute},
      // Markers belong to the shapes with vertices only.
      {"<rect width='1' height='1' marker-end='url(#m)'/>", kUnknownAttribute},
      {"<circle r='1' marker='none'/>", kUnknownAttribute},
      {"<polygon marker-mid='url(#m)'/>", kOk},
      {"<rect width='1' height='1' requiredFeatures='nonsense'/>", kBadValue},
      {"<rect width='1' height='1' onclick='a' onmouseover='b' class='c' style='fill:red' "
       "externalResourcesRequired='false' systemLanguage='en' xml:space='default'/>",
       kOk},
      {"<rect width='1' height='1' onunload='a'/>", kUnknownAttribute},
      {"<ellipse rx='1' ry='1' xlink:href='#a'/>", kUnknownAttribute},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    SvgLoadContext context;
    EXPECT_EQ(readShape(context, c.element), c.result);
  }
}

TEST(RectElement, CornerRadiusCorrections) {
  struct Case {
    const char* attributes;
    const char* rx;
    const char* ry;
  };
  // For rx='80' on a 100 by 40 rect, ry first becomes 80 as well, then rx is cut to 50 and ry to
  // 20. Limiting before copying would give 50 and 20 only by chance of the side lengths. A limited
  // radius keeps its own unit: half of 1in is 0.5, so 2px becomes 0.5px. With rx='0' and negative
  // sides, 0 exceeds -5 and -2 and is lowered to them.
  const Case cases[] = {
      {"width='100' height='40'", "0px", "0px"},
      // A radius given alone is copied whole, unit and percentage mark too.
      {"width='100' height='40' rx='10%'", "10%", "10%"},
      {"width='100' height='40' ry='3mm'", "3mm", "3mm"},
      {"width='100' height='40' rx='5' ry='7'", "5", "7"},
      // Copied first, then each limited to half its side.
      {"width='100' height='40' rx='80'", "50", "20"},
      {"width='100' height='40' ry='80'", "50", "20"},
      {"width='100' height='40' rx='60' ry='10'", "50", "10"},
      // Numbers are compared as they stand, whatever the units.
      {"width='1in' height='40' rx='2px'", "0.5px", "2px"},
      // Without a radius there is nothing to limit, even against a
      // negative side.
      {"width='-10' height='-4'", "0px", "0px"},
      {"width='-10' height='-4' rx='0'", "-5", "-2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    SvgLoadContext context;
    // The std::string must come first, because two character pointers cannot be joined with a plus
    // sign.
    ASSERT_EQ(readShape(context, std::string("<rect ") + c.attributes + "/>"), kOk);
    const SvgRectRecord* rect = recordAt<SvgRectRecord>(context, 1);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(describe(rect->rx), c.rx);
    EXPECT_EQ(describe(rect->ry), c.ry);
  }
}

TEST(ShapeElements, ConditionalAndCoreFieldsAreStored) {
  SvgLoadContext context;
  ASSERT_EQ(readShape(context,
                      "<circle r='1' requiredFeatures='org.w3c.svg.static' systemLanguage='en-GB' "
                      "xml:lang='en-GB' xml:space='preserve' xml:base='b)' externalResourcesRequired='TRUE'/>"),
            kOk);
  const SvgCircleRecord* circle = recordAt<SvgCircleRecord>(context, 1);
  ASSERT_NE(circle, nullptr);
  // Features are stored as bits, not as text. This one sets 0x4, while the plain org.w3c.svg in
  // the svg tests gives 1.
  EXPECT_EQ(circle->requiredFeatures, 0x4u);
  EXPECT_EQ(describe(circle->systemLanguage), "\"en-GB\"");
  EXPECT_EQ(circle->xmlLang, 1);
  EXPECT_EQ(circle->xmlSpace, 1);
  // The closing parenthesis in the attribute is not part of the stored base.
  EXPECT_EQ(describe(circle->xmlBase), "\"b\"");
  // The value was written as TRUE, so letter case does not matter for this attribute.
  EXPECT_EQ(circle->externalResourcesRequired, 1);
  // Only svg hands xml:space to the load.
  EXPECT_EQ(context.xmlSpace, 0);
}

}  // namespace
}  // namespace svgfilter::svgread

// The gradients, their stops, patterns and solid colours: defaults, own
// attributes, the families each accepts (and what it refuses), required
// attributes, the version rules and what the converter reads back.
#include "svgread/paint_server_elements.h"

#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "paint_reader_support.h"
#include "presentation_describe.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;
using testing::describeAspectRatio;
using testing::describeChanges;
using testing::describeLength;
using testing::describeViewBox;
using testing::readSvg;
using testing::recordAt;
using testing::runCases;
using Case = testing::ReadCase;

// Lists the gradient vector, the enumerated codes and the references in a fixed order, with the
// changed presentation values last. The space before that last part is written even when nothing
// changed, which is why many expected texts end in a space.
std::string describeLinear(const SvgLinearGradientRecord& r) {
  return describeLength(r.x1) + " " + describeLength(r.y1) + " " + describeLength(r.x2) + " " + describeLength(r.y2) +
         " units=" + std::to_string(r.gradientUnits) + " spread=" + std::to_string(r.spreadMethod) +
         " href=" + describe(r.href) + " transform=" + describe(r.gradientTransform) +
         " base=" + describe(r.xmlBase) + " err=" + std::to_string(r.externalResourcesRequired) + " " +
         describeChanges(r.presentation);
}

TEST(LinearGradient, DefaultsAndOwnAttributes) {
  // An omitted length shows its unit, as in "0%px", while "10%" from the document has user units
  // and no suffix. Omitted gradientUnits give 1 and userSpaceOnUse gives 0; reflect is 1 and
  // repeat is 2, in any case of letters. The href "#base" is stored without its "#". Colours keep
  // their text, with rgb still 0,0,0. A malformed length such as "1 px" gives kUnknownAttribute,
  // the code also used for unknown names, whereas a bad keyword gives kBadValue. ID repeats id
  // because attribute names are matched without regard to case.
  const Case cases[] = {
      {"<svg><linearGradient/></svg>", kOk,
       "0%px 0%px 100%px 0%px units=1 spread=0 href=null transform= base=null err=0 "},
      {"<svg><linearGradient x1=\"10%\" y1=\"2\" x2=\"3mm\" y2=\"1em\"/></svg>", kOk,
       "10% 2 3mm 1em units=1 spread=0 href=null transform= base=null err=0 "},
      {"<svg><linearGradient gradientUnits=\"userSpaceOnUse\" spreadMethod=\"REFLECT\" xlink:href=\"#base\" "
       "gradientTransform=\"rotate(45) translate(1 2)\" xml:base=\"http://x/)\" "
       "externalResourcesRequired=\"true\"/></svg>",
       kOk,
       "0%px 0%px 100%px 0%px units=0 spread=1 href=\"base\" transform=rotate 45 0 0 0 0 0|translate 1 2 0 0 0 0 "
       "base=\"http://x/\" err=1 "},
      {"<svg><linearGradient spreadMethod=\"repeat\" stop-color=\"red\" stop-opacity=\"0.5\" color=\"blue\"/></svg>",
       kOk,
       "0%px 0%px 100%px 0%px units=1 spread=2 href=null transform= base=null err=0 "
       "color={form=2 rgb=0,0,0 text=\"blue\"}; stopOpacity=0.5; stopColor={type=1 form=2 rgb=0,0,0 text=\"red\"}"},
      {"<svg><linearGradient spreadMethod=\"mirror\"/></svg>", kBadValue, ""},
      {"<svg><linearGradient gradientUnits=\"\"/></svg>", kBadValue, ""},
      {"<svg><linearGradient x1=\"1 px\"/></svg>", kUnknownAttribute, ""},
      {"<svg><linearGradient id=\"a\" ID=\"b\"/></svg>", kRepeatedAttribute, ""},
  };
  runCases<SvgLinearGradientRecord>(cases, describeLinear);
}

// Leaves out the transform, the base and the presentation block, so the cases for this element say
// nothing about those.
std::string describeRadial(const SvgRadialGradientRecord& r) {
  return describeLength(r.cx) + " " + describeLength(r.cy) + " " + describeLength(r.fx) + " " + describeLength(r.fy) +
         " " + describeLength(r.r) + " units=" + std::to_string(r.gradientUnits) +
         " spread=" + std::to_string(r.spreadMethod) + " href=" + describe(r.href);
}

TEST(RadialGradient, DefaultsAndOwnAttributes) {
  // The omitted radius is 50% in user units, unlike the centre and focus, which carry px. Setting
  // fx and fy leaves the centre at its defaults as well. The attribute x1 belongs to the linear
  // gradient only and is refused here.
  const Case cases[] = {
      {"<svg><radialGradient/></svg>", kOk, "50%px 50%px 50%px 50%px 50% units=1 spread=0 href=null"},
      // The focus does not follow the centre.
      {"<svg><radialGradient cx=\"30%\" cy=\"10\"/></svg>", kOk, "30% 10 50%px 50%px 50% units=1 spread=0 href=null"},
      {"<svg><radialGradient fx=\"1\" fy=\"2px\" r=\"20\" gradientUnits=\"userSpaceOnUse\" xlink:href=\"g\"/></svg>",
       kOk, "50%px 50%px 1 2px 20 units=0 spread=0 href=\"g\""},
      {"<svg><radialGradient x1=\"0\"/></svg>", kUnknownAttribute, ""},
  };
  runCases<SvgRadialGradientRecord>(cases, describeRadial);
}

// What the two gradients accept of the common families: B H E S and their
// own transform attribute, the colour group only in version 1.1, the
// gradient group always, nothing else.
TEST(Gradients, AcceptOnlyTheirFamilies) {
  // One attribute with the result expected under each of the two versions.
  struct Acceptance {
    const char* attribute;
    std::int32_t version1_1;
    std::int32_t version1_0;
  };
  // Rows with two different codes are those that depend on the version: xml:base and the three
  // attributes of the colour group are refused in 1.0. A refusal here always has the code
  // kUnknownAttribute, even for names that other elements accept, such as fill or transform.
  const Acceptance cases[] = {
      {"id=\"g\"", kOk, kOk},
      {"xml:base=\"a)\"", kOk, kUnknownAttribute},
      {"xml:lang=\"en\"", kUnknownAttribute, kUnknownAttribute},
      {"xml:space=\"preserve\"", kUnknownAttribute, kUnknownAttribute},
      {"class=\"a b\"", kOk, kOk},
      {"style=\"stop-color:red\"", kOk, kOk},
      {"externalResourcesRequired=\"false\"", kOk, kOk},
      {"xmlns:xlink=\"http://www.w3.org/1999/xlink\"", kOk, kOk},
      {"xlink:title=\"t\"", kOk, kOk},
      {"color=\"red\"", kOk, kUnknownAttribute},
      {"color-interpolation=\"linearRGB\"", kOk, kUnknownAttribute},
      {"color-rendering=\"auto\"", kOk, kUnknownAttribute},
      {"stop-color=\"red\"", kOk, kOk},
      {"stop-opacity=\"1\"", kOk, kOk},
      {"transform=\"scale(2)\"", kUnknownAttribute, kUnknownAttribute},
      {"requiredFeatures=\"org.w3c.svg\"", kUnknownAttribute, kUnknownAttribute},
      {"fill=\"red\"", kUnknownAttribute, kUnknownAttribute},
      {"font-size=\"3\"", kUnknownAttribute, kUnknownAttribute},
      {"onclick=\"x\"", kUnknownAttribute, kUnknownAttribute},
  };
  // Gives each document its own file: 19 attributes on two elements in two versions make 76
  // documents, numbered 0 to 75.
  int document = 0;
  for (const char* element : {"linearGradient", "radialGradient"}) {
    for (const Acceptance& c : cases) {
      // Pairs each version with its column of the table. The version is written on the svg
      // element, whose reader stores it in the context before the gradient inside is read.
      for (const auto& [version, expected] : {std::pair{"1.1", c.version1_1}, std::pair{"1.0", c.version1_0}}) {
        const std::string text =
            std::string("<svg version=\"") + version + "\"><" + element + " " + c.attribute + "/></svg>";
        SCOPED_TRACE(text);
        SvgLoadContext context;
        EXPECT_EQ(readSvg(context, text, std::to_string(document++)), expected);
      }
    }
  }
}

// The offset is followed by a space even when no presentation value changed, hence the trailing
// space in "0.5 ".
std::string describeStop(const SvgStopRecord& r) {
  return describeLength(r.offset) + " " + describeChanges(r.presentation);
}

TEST(Stop, OffsetIsRequiredAndTheColourComesThroughTheBlock) {
  // The order of attributes decides the code. In foo="1" offset="0" reading stops at foo, the
  // offset is never seen and kMissingAttribute replaces the first error. With offset="0" foo="1"
  // the requirement is already met, so kUnknownAttribute stands. An offset that was met but is
  // malformed, such as "x", counts as present and keeps the code of the length parser. Version 1.0
  // refuses color on a stop but still takes stop-color.
  const Case cases[] = {
      {"<svg><stop offset=\"0.5\"/></svg>", kOk, "0.5 "},
      {"<svg><stop offset=\"50%\"/></svg>", kOk, "50% "},
      {"<svg><stop offset=\"1.5\"/></svg>", kOk, "1.5 "},  // not clamped
      {"<svg><stop offset=\"0\" stop-color=\"currentColor\"/></svg>", kOk,
       "0 stopColor={type=0 form=2 rgb=0,0,0 text=null}"},
      {"<svg><stop offset=\"0\" stop-color=\"#00ff00\" stop-opacity=\"0.25\"/></svg>", kOk,
       "0 stopOpacity=0.25; stopColor={type=1 form=0 rgb=0,0,0 text=\"#00ff00\"}"},
      {"<svg><stop offset=\"0\" style=\"stop-color:blue\" class=\"s\" id=\"s\" xml:base=\"b)\"/></svg>", kOk,
       "0 stopColor={type=1 form=2 rgb=0,0,0 text=\"blue\"}"},
      {"<svg version=\"1.0\"><stop offset=\"0\" stop-color=\"red\"/></svg>", kOk,
       "0 stopColor={type=1 form=2 rgb=0,0,0 text=\"red\"}"},
      {"<svg><stop offset=\"0\" color=\"red\"/></svg>", kOk, "0 color={form=2 rgb=0,0,0 text=\"red\"}"},
      // Missing, or not reached because the loop failed before it.
      {"<svg><stop/></svg>", kMissingAttribute, ""},
      {"<svg><stop stop-color=\"red\"/></svg>", kMissingAttribute, ""},
      {"<svg><stop foo=\"1\" offset=\"0\"/></svg>", kMissingAttribute, ""},
      {"<svg version=\"1.0\"><stop color=\"red\" offset=\"0\"/></svg>", kMissingAttribute, ""},
      // Read but rejected: the value's own code.
      {"<svg><stop offset=\"x\"/></svg>", kUnknownAttribute, ""},
      {"<svg><stop offset=\"0\" foo=\"1\"/></svg>", kUnknownAttribute, ""},
      {"<svg version=\"1.0\"><stop offset=\"0\" color=\"red\"/></svg>", kUnknownAttribute, ""},
      {"<svg><stop offset=\"0\" xml:lang=\"en\"/></svg>", kUnknownAttribute, ""},
      {"<svg><stop offset=\"0\" fill=\"red\"/></svg>", kUnknownAttribute, ""},
      {"<svg><stop offset=\"0\" transform=\"scale(2)\"/></svg>", kUnknownAttribute, ""},
  };
  runCases<SvgStopRecord>(cases, describeStop);
}

TEST(Stop, InheritsTheGradientsBlock) {
  SvgLoadContext context;
  // The two inherited values come from different levels: the opacity from the svg element and the
  // colour from the gradient. A stop therefore has to start from a block that already combines
  // both.
  ASSERT_EQ(readSvg(context,
                    "<svg stop-opacity=\"0.5\"><linearGradient stop-color=\"red\">"
                    "<stop offset=\"0\"/><stop offset=\"1\" stop-color=\"blue\"/></linearGradient></svg>"),
            kOk);
  // Entries are numbered in document order: svg is 0, the gradient 1 and the stops 2 and 3.
  const SvgStopRecord* first = recordAt<SvgStopRecord>(context, 2);
  const SvgStopRecord* second = recordAt<SvgStopRecord>(context, 3);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(describe(first->presentation.stopColor), "type=1 form=2 rgb=0,0,0 text=\"red\"");
  EXPECT_EQ(first->presentation.stopOpacity, 0.5f);
  // The stop's own colour replaces the inherited red for this stop, while its sibling above still
  // shows red.
  EXPECT_EQ(describe(second->presentation.stopColor), "type=1 form=2 rgb=0,0,0 text=\"blue\"");
}

// What the converter reads of a linear gradient: its vector and units
// from the record, its stops as its kept children, in order, each once,
// whatever was skipped between them.
TEST(LinearGradient, StopsAreItsKeptChildren) {
  SvgLoadContext context;
  ASSERT_EQ(readSvg(context,
                    "<svg><linearGradient id=\"g\" x1=\"0\" x2=\"10\" gradientUnits=\"userSpaceOnUse\">"
                    "<unknown/><stop offset=\"0\" stop-color=\"red\"/><unknown><stop offset=\"9\"/></unknown>"
                    "<stop offset=\"1\" stop-color=\"blue\"/><unknown/></linearGradient><rect/></svg>"),
            kOk);
  // The entries are svg, the gradient, two stops and the rect. Unknown elements get no entry, and
  // the stop inside one of them is skipped along with its parent.
  ASSERT_EQ(context.elementCount, 5);
  // This list has one item for each direct child, including the three unknown ones, so its count
  // is not the number of stops. Code that needs the stops has to go through forEachKeptChild, as
  // keptChildren does.
  EXPECT_EQ(context.elements[1].childIndexes.count(), 5);
  const std::vector<std::int32_t> stops = testing::keptChildren(context, 1);
  ASSERT_EQ(stops, (std::vector<std::int32_t>{2, 3}));
  const SvgLinearGradientRecord* gradient = recordAt<SvgLinearGradientRecord>(context, 1);
  ASSERT_NE(gradient, nullptr);
  EXPECT_EQ(describeLength(gradient->x2), "10");
  EXPECT_EQ(gradient->gradientUnits, kUserSpaceOnUse);
  // Entry 3 is the second stop that was kept, with offset 1. An offset of 9 here would mean that
  // the stop inside the unknown element had been read.
  EXPECT_EQ(describeLength(recordAt<SvgStopRecord>(context, 3)->offset), "1");
  EXPECT_EQ(recordAt<SvgStopRecord>(context, 3)->presentation.stopColor.color.text.view(), "blue");
}

// The two unit codes are joined as patternUnits/patternContentUnits, and the aspect ratio as
// align/meetOrSlice. Unlike the text for linear gradients, this one omits the base and the
// externalResourcesRequired flag.
std::string describePattern(const SvgPatternRecord& r) {
  return describeLength(r.x) + " " + describeLength(r.y) + " " + describeLength(r.width) + " " +
         describeLength(r.height) + " viewBox=" + describeViewBox(r.viewBox) +
         " units=" + std::to_string(r.patternUnits) + "/" + std::to_string(r.patternContentUnits) +
         " aspect=" + describeAspectRatio(r.preserveAspectRatio) + " href=" + describe(r.href) +
         " transform=" + describe(r.patternTransform) + " features=" + std::to_string(r.requiredFeatures) +
         " languages=" + describe(r.systemLanguage) + " space=" + std::to_string(r.xmlSpace) +
         " lang=" + std::to_string(r.xmlLang) + " " + describeChanges(r.presentation);
}

TEST(Pattern, WidthAndHeightAreRequired) {
  // Omitted units give 0 here, whereas an omitted gradientUnits gives 1; objectBoundingBox is 1 in
  // both. The default aspect 5/0 becomes 7/1 for "xMinYMax slice", and the languages "en, fr" are
  // stored separated by a space. The event attributes are accepted but leave no trace in the text.
  // Both width and height have to be reached: an unknown name between them turns into
  // kMissingAttribute, while height="x" was reached and keeps its own code. A view box of zero
  // width is refused with kBadValue.
  const Case cases[] = {
      {"<svg><pattern width=\"10\" height=\"20\"/></svg>", kOk,
       "0%px 0%px 10 20 viewBox=0,0,0,0 units=0/0 aspect=5/0 href=null transform= features=0 languages=null "
       "space=0 lang=0 "},
      {"<svg><pattern x=\"1\" y=\"5%\" width=\"1in\" height=\"2cm\" viewBox=\"0 0 4 8\" "
       "preserveAspectRatio=\"xMinYMax slice\" patternUnits=\"objectBoundingBox\" "
       "patternContentUnits=\"objectBoundingBox\" xlink:href=\"#p\" patternTransform=\"skewX(10)\" "
       "requiredFeatures=\"org.w3c.svg.static\" systemLanguage=\"en, fr\" xml:space=\"preserve\" "
       "xml:lang=\"en-GB\" fill=\"red\" onload=\"x\" onzoom=\"y\"/></svg>",
       kOk,
       "1 5% 1in 2cm viewBox=0,0,4,8 units=1/1 aspect=7/1 href=\"p\" transform=skewX 10 0 0 0 0 0 features=4 "
       "languages=\"en fr\" space=1 lang=1 fill={type=2 form=2 rgb=0,0,0 text=\"red\"}"},
      {"<svg><pattern/></svg>", kMissingAttribute, ""},
      {"<svg><pattern width=\"10\"/></svg>", kMissingAttribute, ""},
      {"<svg><pattern height=\"10\"/></svg>", kMissingAttribute, ""},
      {"<svg><pattern width=\"10\" bad=\"1\" height=\"10\"/></svg>", kMissingAttribute, ""},
      {"<svg><pattern width=\"10\" height=\"x\"/></svg>", kUnknownAttribute, ""},
      {"<svg><pattern width=\"10\" height=\"10\" viewBox=\"0 0 0 1\"/></svg>", kBadValue, ""},
      {"<svg><pattern width=\"10\" height=\"10\" transform=\"scale(2)\"/></svg>", kUnknownAttribute, ""},
  };
  runCases<SvgPatternRecord>(cases, describePattern);
}

TEST(SolidColor, TakesItsColourOnlyThroughStyleOrItsParent) {
  // An empty text means that the block still has its defaults. The attribute fill is refused on
  // the element itself, yet the same property arrives through style, or from the parent, as the
  // green of the svg element does. Even solid-color is refused as an attribute.
  const Case cases[] = {
      {"<svg><solidColor/></svg>", kOk, ""},
      {"<svg fill=\"green\"><solidColor/></svg>", kOk, "fill={type=2 form=2 rgb=0,0,0 text=\"green\"}"},
      {"<svg><solidColor id=\"c\" class=\"k\" xml:base=\"b)\" style=\"fill:blue\"/></svg>", kOk,
       "fill={type=2 form=2 rgb=0,0,0 text=\"blue\"}"},
      {"<svg><solidColor fill=\"red\"/></svg>", kUnknownAttribute, ""},
      {"<svg><solidColor color=\"red\"/></svg>", kUnknownAttribute, ""},
      {"<svg><solidColor xml:lang=\"en\"/></svg>", kUnknownAttribute, ""},
      {"<svg><solidColor solid-color=\"red\"/></svg>", kUnknownAttribute, ""},
  };
  // Only the presentation block is compared, because that is where the colour of this element ends
  // up; the id, class and base in the third case merely have to be accepted.
  runCases<SvgSolidColorRecord>(cases,
                                [](const SvgSolidColorRecord& r) { return describeChanges(r.presentation); });
}

}  // namespace
}  // namespace svgfilter::svgread

// clipPath, marker and color-profile: defaults, own attributes, the
// families each accepts, marker's orient, color-profile's required name,
// and the clip path's outlines as its kept children.
#include "svgread/clip_and_marker_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "describe.h"
#include "paint_reader_support.h"
#include "presentation_describe.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;
using testing::describeAngle;
using testing::describeAspectRatio;
using testing::describeChanges;
using testing::describeLength;
using testing::describeViewBox;
using testing::readSvg;
using testing::recordAt;
using testing::runCases;
using Case = testing::ReadCase;

// The string ends with describeChanges, which gives nothing for a block that holds only defaults.
// That is why the expectation for a bare clipPath ends in a space after "space=0". Language,
// external resources and class are not printed, so the cases that set them show only that they are
// accepted.
std::string describeClip(const SvgClipPathRecord& r) {
  return "units=" + std::to_string(r.clipPathUnits) + " transform=" + describe(r.transform) +
         " features=" + std::to_string(r.requiredFeatures) + " space=" + std::to_string(r.xmlSpace) + " " +
         describeChanges(r.presentation);
}

// The third case passes one property from several groups and expects the changed ones back in the
// fixed order of the block, not in the order written. Its style sets stroke to none, which leaves
// no trace in the description. Colours stay unresolved here: "red" is kept as keyword text with
// form 2, and its components remain 0,0,0.
TEST(ClipPath, UnitsAndTheGroupsOfItsOutlines) {
  const Case cases[] = {
      {"<svg><clipPath/></svg>", kOk, "units=0 transform= features=0 space=0 "},
      {"<svg><clipPath clipPathUnits=\"objectBoundingBox\" transform=\"translate(5)\" "
       "requiredFeatures=\"org.w3c.svg\" xml:space=\"preserve\" clip-path=\"url(#d)\"/></svg>",
       kOk, "units=1 transform=translate 5 0 0 0 0 0 features=1 space=1 clipPath={kind=1 id=\"d\"}"},
      {"<svg><clipPath font-size=\"3\" letter-spacing=\"1\" color=\"red\" fill=\"red\" visibility=\"hidden\" "
       "systemLanguage=\"en\" externalResourcesRequired=\"false\" class=\"c\" style=\"stroke:none\"/></svg>",
       kOk,
       "units=0 transform= features=0 space=0 letterSpacing=1; fontSize=3; color={form=2 rgb=0,0,0 text=\"red\"}; "
       "fill={type=2 form=2 rgb=0,0,0 text=\"red\"}; visibility=1"},
      {"<svg><clipPath clipPathUnits=\"strokeWidth\"/></svg>", kBadValue, ""},
      {"<svg><clipPath onclick=\"x\"/></svg>", kUnknownAttribute, ""},
      {"<svg><clipPath stop-color=\"red\"/></svg>", kUnknownAttribute, ""},
      {"<svg><clipPath marker-start=\"none\"/></svg>", kUnknownAttribute, ""},
      {"<svg><clipPath flood-color=\"red\"/></svg>", kUnknownAttribute, ""},
      {"<svg><clipPath overflow=\"visible\"/></svg>", kUnknownAttribute, ""},
      {"<svg><clipPath xlink:href=\"#a\"/></svg>", kUnknownAttribute, ""},
  };
  runCases<SvgClipPathRecord>(cases, describeClip);
}

// The converter finds a clip path's outlines through its kept children,
// never by the entries that follow it; nothing in it is rendered.
TEST(ClipPath, OutlinesAreItsKeptChildrenAndNotRendered) {
  // Entries are numbered in document order: 0 is svg, 1 the clipPath, 2 its rect, 3 the g, 4 the
  // rect inside the g, and 5 the rect after the clipPath. The two unknown elements get no entry,
  // which is why six are expected.
  SvgLoadContext context;
  ASSERT_EQ(readSvg(context,
                    "<svg><clipPath id=\"c\"><rect/><unknown/><g><rect/></g><unknown/></clipPath>"
                    "<rect clip-path=\"url(#c)\"/></svg>"),
            kOk);
  ASSERT_EQ(context.elementCount, 6);
  // Entry 4 follows the clip path's other entries but belongs to the g, so it must not be in this
  // list. A walk over consecutive entries would wrongly pick it up.
  EXPECT_EQ(testing::keptChildren(context, 1), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(context.elements[1].retainedChildren, 2);
  // The clipPath and its whole subtree, entries 1 to 4, are marked as not rendered, including the
  // rect nested one level deeper in the g. The rect at 5 is rendered again, so the mark must end
  // with the clipPath.
  const std::int32_t rendered[] = {1, 0, 0, 0, 0, 1};
  for (std::int32_t i = 0; i < 6; ++i) EXPECT_EQ(context.elements[i].rendered, rendered[i]) << i;
  // After the clipPath closes, the next element hangs from the svg at entry 0 again.
  EXPECT_EQ(context.elements[5].parent, 0);
}

// The first four lengths are refX, refY, markerWidth and markerHeight. The orientation is printed
// as angle/kind, so "auto" gives 0deg/0 while an explicit or default angle ends in /1. Without the
// kind, "auto" and an angle of zero would look the same.
std::string describeMarker(const SvgMarkerRecord& r) {
  return describeLength(r.refX) + " " + describeLength(r.refY) + " " + describeLength(r.markerWidth) + " " +
         describeLength(r.markerHeight) + " orient=" + describeAngle(r.orient) + "/" + std::to_string(r.orientKind) +
         " viewBox=" + describeViewBox(r.viewBox) + " units=" + std::to_string(r.markerUnits) +
         " aspect=" + describeAspectRatio(r.preserveAspectRatio) + " lang=" + std::to_string(r.xmlLang) +
         " err=" + std::to_string(r.externalResourcesRequired) + " " + describeChanges(r.presentation);
}

// A length written without a unit keeps that fact: markerHeight="5" prints as 5, while the default
// prints as 3px. An empty orient is an error and does not fall back to the default angle. In the
// second case stroke and clip are accepted but add nothing after "err=1 ", because describeChanges
// reports no change for them.
TEST(Marker, DefaultsOwnAttributesAndOrient) {
  const Case cases[] = {
      {"<svg><marker/></svg>", kOk,
       "0px 0px 3px 3px orient=0deg/1 viewBox=0,0,0,0 units=0 aspect=5/0 lang=0 err=0 "},
      {"<svg><marker refX=\"1\" refY=\"2%\" markerWidth=\"4mm\" markerHeight=\"5\" viewBox=\"0,0,10,10\" "
       "markerUnits=\"userSpaceOnUse\" preserveAspectRatio=\"none\" xml:lang=\"en-US\" "
       "externalResourcesRequired=\"TRUE\" stroke=\"none\" clip=\"auto\"/></svg>",
       kOk, "1 2% 4mm 5 orient=0deg/1 viewBox=0,0,10,10 units=1 aspect=0/0 lang=2 err=1 "},
      // orient: the keyword in any letter case, otherwise an angle.
      {"<svg><marker orient=\"auto\"/></svg>", kOk,
       "0px 0px 3px 3px orient=0deg/0 viewBox=0,0,0,0 units=0 aspect=5/0 lang=0 err=0 "},
      {"<svg><marker orient=\" AUTO \"/></svg>", kOk,
       "0px 0px 3px 3px orient=0deg/0 viewBox=0,0,0,0 units=0 aspect=5/0 lang=0 err=0 "},
      {"<svg><marker orient=\"45\"/></svg>", kOk,
       "0px 0px 3px 3px orient=45deg/1 viewBox=0,0,0,0 units=0 aspect=5/0 lang=0 err=0 "},
      {"<svg><marker orient=\"45deg\"/></svg>", kOk,
       "0px 0px 3px 3px orient=45deg/1 viewBox=0,0,0,0 units=0 aspect=5/0 lang=0 err=0 "},
      {"<svg><marker orient=\"-1.5rad\"/></svg>", kOk,
       "0px 0px 3px 3px orient=-1.5rad/1 viewBox=0,0,0,0 units=0 aspect=5/0 lang=0 err=0 "},
      {"<svg><marker orient=\"left\"/></svg>", kBadValue, ""},
      {"<svg><marker orient=\"\"/></svg>", kBadValue, ""},
      {"<svg><marker markerUnits=\"objectBoundingBox\"/></svg>", kBadValue, ""},
      // C E S and every presentation group, but no events, no transform, no
      // conditions.
      {"<svg><marker onclick=\"x\"/></svg>", kUnknownAttribute, ""},
      {"<svg><marker onload=\"x\"/></svg>", kUnknownAttribute, ""},
      {"<svg><marker transform=\"scale(2)\"/></svg>", kUnknownAttribute, ""},
      {"<svg><marker requiredFeatures=\"org.w3c.svg\"/></svg>", kUnknownAttribute, ""},
      {"<svg><marker xlink:href=\"#m\"/></svg>", kUnknownAttribute, ""},
  };
  runCases<SvgMarkerRecord>(cases, describeMarker);
}

// The marker sets no fill of its own, so "red" can only come from the svg element; the default is
// "black", as the color-profile test below shows. The marker's own color="red" is a separate
// property and does not feed fill.
TEST(Marker, AcceptsEveryPresentationGroupAndInherits) {
  SvgLoadContext context;
  ASSERT_EQ(readSvg(context,
                    "<svg fill=\"red\"><marker stop-color=\"blue\" marker-end=\"url(#m)\" font-weight=\"bold\" "
                    "flood-opacity=\"0.5\" text-anchor=\"end\" overflow=\"hidden\" color=\"red\"/></svg>"),
            kOk);
  const SvgMarkerRecord* marker = recordAt<SvgMarkerRecord>(context, 1);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->presentation.fill.color.text.view(), "red");
  EXPECT_EQ(marker->presentation.stopColor.color.text.view(), "blue");
  EXPECT_EQ(marker->presentation.fontWeight, 1);
}

// Texts that were not given print as null without quotes, so an absent attribute can be told from
// one that was read as text.
std::string describeProfile(const SvgColorProfileRecord& r) {
  return "name=" + describe(r.name) + " local=" + describe(r.local) + " href=" + describe(r.href) +
         " intent=" + std::to_string(r.renderingIntent) + " base=" + describe(r.xmlBase) +
         " show=" + std::to_string(r.xlink.show) + " role=" + describe(r.xlink.role);
}

// The position of name matters when another attribute fails. With rendering-intent="bad" before
// name, the result is kMissingAttribute, because name has not been read by then; with name first,
// the same bad value gives kBadValue. The second case also shows how texts are stored: href loses
// its "#", local loses its outer spaces, and xml:base and xlink:role end before the ")". A role
// without that parenthesis is rejected.
TEST(ColorProfile, NameIsRequired) {
  const Case cases[] = {
      {"<svg><color-profile name=\" sRGB \"/></svg>", kOk,
       "name=\"sRGB\" local=null href=null intent=0 base=null show=0 role=null"},
      {"<svg><color-profile id=\"p\" name=\"n\" local=\" l \" xlink:href=\"#profile\" "
       "rendering-intent=\"absolute-colorimetric\" xml:base=\"b)\" xlink:show=\"other\" xlink:role=\"r)\" "
       "xmlns:xlink=\"http://www.w3.org/1999/xlink\"/></svg>",
       kOk, "name=\"n\" local=\"l\" href=\"profile\" intent=4 base=\"b\" show=1 role=\"r\""},
      {"<svg><color-profile name=\"n\" rendering-intent=\"Perceptual\"/></svg>", kOk,
       "name=\"n\" local=null href=null intent=1 base=null show=0 role=null"},
      {"<svg><color-profile/></svg>", kMissingAttribute, ""},
      {"<svg><color-profile local=\"x\"/></svg>", kMissingAttribute, ""},
      {"<svg><color-profile rendering-intent=\"bad\" name=\"n\"/></svg>", kMissingAttribute, ""},
      {"<svg><color-profile name=\"  \"/></svg>", kBadValue, ""},  // read, then rejected
      {"<svg><color-profile name=\"n\" rendering-intent=\"bad\"/></svg>", kBadValue, ""},
      {"<svg><color-profile name=\"n\" class=\"c\"/></svg>", kUnknownAttribute, ""},
      {"<svg><color-profile name=\"n\" style=\"fill:red\"/></svg>", kUnknownAttribute, ""},
      {"<svg><color-profile name=\"n\" xml:lang=\"en\"/></svg>", kUnknownAttribute, ""},
      {"<svg><color-profile name=\"n\" fill=\"red\"/></svg>", kUnknownAttribute, ""},
      {"<svg><color-profile name=\"n\" xlink:foo=\"x\"/></svg>", kUnknownAttribute, ""},
      {"<svg><color-profile name=\"n\" xlink:role=\"no-paren\"/></svg>", kBadValue, ""},
  };
  runCases<SvgColorProfileRecord>(cases, describeProfile);
}

// color-profile carries no presentation block, so what it contains starts
// from the defaults.
TEST(ColorProfile, CarriesNoPresentationBlock) {
  SvgLoadContext context;
  ASSERT_EQ(readSvg(context, "<svg fill=\"red\"><color-profile name=\"n\"><g/></color-profile></svg>"), kOk);
  // Entry 1 is the color-profile and entry 2 the g inside it. With no block on its parent, the g
  // cannot reach the svg's red fill, so it gets the default "black".
  EXPECT_EQ(context.elements[1].record.presentation(), nullptr);
  ASSERT_NE(context.elements[2].record.presentation(), nullptr);
  EXPECT_EQ(context.elements[2].record.presentation()->fill.color.text.view(), "black");
}

}  // namespace
}  // namespace svgfilter::svgread

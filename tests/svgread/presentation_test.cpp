/*
 * Checks the presentation block from its defaults through copying to the reading of properties.
 * Properties reach a block in two ways: applyProperty stores one directly, and readAttributes
 * reads an element's attributes or its style text by the rules of kPresentationElement. The main
 * table runs each row through both ways of writing it on an element, and further tests compare
 * that table and the attribute groups with kPresentationProperties, so a new property cannot be
 * left out of them. Results are mostly compared as text from describeChanges, where an empty
 * string means the block still looks like a newly initialised one.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "attribute_test_support.h"
#include "describe.h"
#include "presentation_describe.h"
#include "svgread/attribute_families.h"
#include "svgread/presentation_groups.h"
#include "svgread/presentation_properties.h"

namespace svgfilter::svgread {
namespace {

using testing::CommonRecord;
using testing::describe;
using testing::describeBlock;
using testing::describeChanges;
using testing::LoadedDocument;

// An element that accepts every presentation attribute and style.
constexpr auto kPresentationElement =
    concatRules(families::kClassAndStyle<CommonRecord>, families::kAllPresentation<CommonRecord>);

// Pins the starting values that the other tests measure against, since describeChanges leaves out
// whatever equals them. A changed default would alter the expected texts of many rows further
// down.
TEST(Presentation, DefaultsCarryTheirUnitsAndTheBlackTexts) {
  SvgPresentation block;
  ASSERT_EQ(initPresentation(block), kOk);
  EXPECT_EQ(describe(block.fill), "type=2 form=2 rgb=0,0,0 text=\"black\"");
  EXPECT_EQ(describe(block.stopColor), "type=1 form=2 rgb=0,0,0 text=\"black\"");
  EXPECT_EQ(describe(block.stroke), "type=0 form=0 rgb=0,0,0 text=null");
  EXPECT_EQ(block.kerning.unit, SvgLengthUnit::kPx);
  EXPECT_EQ(block.strokeDashoffset.unit, SvgLengthUnit::kPx);
  EXPECT_EQ(block.baselineShiftLength.unit, SvgLengthUnit::kPx);
  // The font size starts as 12 in user units, unlike the three lengths above, which start in px.
  EXPECT_EQ(block.fontSize.unit, SvgLengthUnit::kUser);
  EXPECT_EQ(block.fontSize.value, 12.0);
  EXPECT_EQ(block.strokeWidth.value, 1.0);
  EXPECT_EQ(block.strokeMiterlimit, 4.0);
  EXPECT_EQ(block.fillOpacity, 1.0f);
  EXPECT_EQ(block.colorInterpolation, 1);
  EXPECT_EQ(block.strokeDasharray.kind, kLengthListNone);
  EXPECT_TRUE(block.fontFamily.isNull());
  // The CSS positions are written only by declarations and start cleared.
  EXPECT_EQ(block.top.unit, SvgLengthUnit::kIn);
}

// The block already owns a font name and a dash list when it is initialised again; both must be
// gone afterwards, not just the plain numbers reset.
TEST(Presentation, InitReplacesAnEarlierBlock) {
  SvgPresentation block;
  ASSERT_EQ(initPresentation(block), kOk);
  ASSERT_EQ(applyProperty("font-family", "Arial", block, kSvgVersion1_1), kOk);
  ASSERT_EQ(applyProperty("stroke-dasharray", "1,2", block, kSvgVersion1_1), kOk);
  ASSERT_EQ(initPresentation(block), kOk);
  EXPECT_EQ(describeChanges(block), "");
}

// Builds a block with many fields away from their defaults, among them texts, ids and a dash list
// that own storage, so that a copy has something to get wrong. The checks are EXPECT because
// ASSERT can only be used in a function that returns void.
SvgPresentation richParent() {
  SvgPresentation parent;
  EXPECT_EQ(initPresentation(parent), kOk);
  constexpr std::string_view kDeclarations[][2] = {{"fill", "url(#g)"},
                                                   {"stroke", "#abc"},
                                                   {"stroke-dasharray", "1,2,3"},
                                                   {"font-family", "Arial"},
                                                   {"font", "12ptArial"},
                                                   {"color-profile", "url(#p)"},
                                                   {"clip-path", "url(#c)"},
                                                   {"marker-end", "url(#m)"},
                                                   {"stop-color", "red"},
                                                   {"display", "none"},
                                                   {"font-size", "3em"},
                                                   {"baseline-shift", "5."},
                                                   {"word-spacing", "2px"},
                                                   {"top", "1cm"},
                                                   {"glyph-orientation-vertical", "1rad"}};
  for (const auto& [name, value] : kDeclarations) {
    EXPECT_EQ(applyProperty(name, value, parent, kSvgVersion1_1), kOk) << name;
  }
  // Reads color-profile a second time, now as a name, after the table gave it as a reference; the
  // two forms are stored in different fields.
  EXPECT_EQ(applyProperty("color-profile", "my profile", parent, kSvgVersion1_1), kOk);
  return parent;
}

// describeBlock walks the field list, so a field that is in the list but not carried over shows up
// as soon as its value differs. Equal texts say nothing about shared storage, which the next test
// covers.
TEST(Presentation, CopyTakesEveryField) {
  const SvgPresentation parent = richParent();
  SvgPresentation child;
  ASSERT_EQ(copyPresentation(parent, child), kOk);
  EXPECT_EQ(describeBlock(child), describeBlock(parent));
}

// A child starts as a copy of its parent's block and is then changed by its own attributes. Each
// owned text and list therefore has to be duplicated, or a change to the child would reach the
// parent.
TEST(Presentation, ChildAndParentShareNothing) {
  const SvgPresentation parent = richParent();
  // Taken as text before the copy, so it cannot change along with the parent if storage turns out
  // to be shared.
  const std::string before = describeBlock(parent);
  SvgPresentation child;
  ASSERT_EQ(copyPresentation(parent, child), kOk);
  // Equal contents at different addresses show a deep copy.
  EXPECT_NE(child.fill.color.text.c_str(), parent.fill.color.text.c_str());
  EXPECT_NE(child.strokeDasharray.items.data(), parent.strokeDasharray.items.data());

  // Everything the child owns changes or goes; the parent keeps its own.
  ASSERT_EQ(child.fontFamily.assign("Times"), kOk);
  ASSERT_EQ(child.fill.color.text.append("x"), kOk);
  // Writes in place, without any reallocation, so a shared list would change in the parent as
  // well.
  child.strokeDasharray.items[0].value = 99;
  ASSERT_EQ(child.strokeDasharray.items.append({SvgLengthUnit::kPx, 4, 0}), kOk);
  // The resets give up the child's storage; if the parent used the same memory, the comparison at
  // the end would read released text.
  child.clipPath.id.reset();
  child.fontText.reset();
  child.markerEnd.id.reset();
  child.colorProfileId.reset();
  child.colorProfileName.reset();
  child.stopColor.color.text.reset();
  child.stroke.color.text.reset();
  EXPECT_EQ(describeBlock(parent), before);

  // A child's "none" releases its copy of the dash list only.
  SvgPresentation second;
  ASSERT_EQ(copyPresentation(parent, second), kOk);
  // Switching the kind to none also frees the items, hence the null data pointer below, while the
  // parent keeps its three dashes.
  ASSERT_EQ(applyProperty("stroke-dasharray", "none", second, kSvgVersion1_1), kOk);
  EXPECT_EQ(describe(second.strokeDasharray), "kind=0 ");
  EXPECT_EQ(second.strokeDasharray.items.data(), nullptr);
  EXPECT_EQ(describe(parent.strokeDasharray), "kind=1 1 2 3");
}

// One row per reading rule of the property table; `changes` lists the
// fields that differ from the defaults afterwards (describeChanges).
struct PropertyCase {
  // Used both as an attribute name and as the name in a style declaration.
  std::string_view name;
  std::string_view value;
  // The code readAttributes returns when the property is written as an attribute; declarationCode
  // is its counterpart for the style form.
  std::int32_t attributeCode;
  std::string_view attributeChanges;
  std::int32_t declarationCode;
  std::string_view declarationChanges;
  // Rows give a version only where the outcome depends on it, as with color-interpolation-filters,
  // which is refused in 1.0.
  double version = kSvgVersion1_1;
};

// For properties that behave alike as attribute and declaration. Rows where the two differ are
// written out in full, which makes the differences easy to find.
constexpr PropertyCase both(std::string_view name, std::string_view value, std::int32_t code, std::string_view changes,
                            double version = kSvgVersion1_1) {
  return {name, value, code, changes, code, changes, version};
}

// Stands for an unchanged block. Next to kOk it means the value was accepted but either equals the
// default, like kerning auto, or leaves no trace in the block, like cursor.
constexpr std::string_view kNothing = "";
constexpr double k1_0 = kSvgVersion1_0;

// Declarations lose the spaces inside their value, which explains most rows with two outcomes: 5 5
// is two dashes as an attribute but the single dash 55 in a style, and 10 pt is refused as an
// attribute but read as 10pt in a style. Colours keep their text and leave rgb at 0. For
// baseline-shift the spelling picks the field: 5px and -3 are stored as lengths with kind 4, while
// 5. with its trailing point is stored as a number with kind 3.
const PropertyCase kPropertyCases[] = {
    // Fill and stroke.
    both("fill", "blue", kOk, "fill={type=2 form=2 rgb=0,0,0 text=\"blue\"}"),
    both("fill", "url(#g)", kOk, "fill={type=3 form=2 rgb=0,0,0 text=\"g\"}"),
    both("fill", "none", kOk, "fill={type=0 form=2 rgb=0,0,0 text=null}"),
    both("fill-opacity", "1.5", kOk, "fillOpacity=1.5"),
    both("fill-opacity", "50%", kBadValue, kNothing),
    both("fill-rule", "EVENODD", kOk, "fillRule=1"),
    both("stroke", "#fff", kOk, "stroke={type=2 form=0 rgb=0,0,0 text=\"#fff\"}"),
    both("stroke-dasharray", "5,2.5mm", kOk, "strokeDasharray={kind=1 5 2.5mm}"),
    {"stroke-dasharray", "5 5", kOk, "strokeDasharray={kind=1 5 5}", kOk, "strokeDasharray={kind=1 55}"},
    both("stroke-dasharray", "5,,5", kBadValue, kNothing),
    both("stroke-dashoffset", "2mm", kOk, "strokeDashoffset=2mm"),
    both("stroke-linecap", "round", kOk, "strokeLinecap=1"),
    both("stroke-linejoin", "bevel", kOk, "strokeLinejoin=2"),
    both("stroke-miterlimit", "10", kOk, "strokeMiterlimit=10"),
    both("stroke-miterlimit", "1e2", kBadValue, kNothing),
    both("stroke-opacity", ".5", kOk, "strokeOpacity=0.5"),
    both("stroke-width", "2", kOk, "strokeWidth=2"),
    both("stroke-width", "50%", kOk, "strokeWidth=50%"),
    both("stroke-width", "2px", kBadValue, kNothing),
    // Colour: the color property is an attribute only.
    {"color", "red", kOk, "color={form=2 rgb=0,0,0 text=\"red\"}", kUnknownAttribute, kNothing},
    both("color-interpolation", "linearRGB", kOk, "colorInterpolation=2"),
    both("color-rendering", "optimizeSpeed", kOk, "colorRendering=1"),
    // Graphics.
    both("clip-path", "url(#c)", kOk, "clipPath={kind=1 id=\"c\"}"),
    both("clip-path", "c", kBadValue, kNothing),
    both("clip-rule", "evenodd", kOk, kNothing),
    both("cursor", "pointer", kOk, kNothing),
    both("display", "none", kOk, "display=16"),
    both("display", "hidden", kBadValue, kNothing),
    both("filter", "url(#f)", kOk, kNothing),
    both("image-rendering", "optimizeQuality", kOk, "imageRendering=2"),
    both("mask", "url(#m)", kOk, kNothing),
    both("opacity", "0.5", kOk, kNothing),
    both("pointer-events", "none", kOk, kNothing),
    both("shape-rendering", "crispEdges", kOk, "shapeRendering=2"),
    both("text-rendering", "geometricPrecision", kOk, "textRendering=3"),
    both("visibility", "hidden", kOk, "visibility=1"),
    // Container: color-interpolation-filters is known only in version 1.1.
    both("enable-background", "new", kOk, kNothing),
    both("flood-color", "red", kOk, kNothing),
    both("flood-opacity", "1", kOk, kNothing),
    both("lighting-color", "white", kOk, kNothing),
    both("color-interpolation-filters", "linearRGB", kOk, "colorInterpolationFilters=2"),
    both("color-interpolation-filters", "linearRGB", kUnknownAttribute, kNothing, k1_0),
    both("color-profile", "sRGB", kOk, "colorProfileKind=1"),
    both("color-profile", "url(#p)", kOk, "colorProfileId=\"p\"; colorProfileKind=2"),
    {"color-profile", "my profile", kOk, "colorProfileName=\"my profile\"; colorProfileKind=3", kOk,
     "colorProfileName=\"myprofile\"; colorProfileKind=3"},
    // Font: the font shorthand is a declaration only and is kept whole.
    {"font-family", "Times New Roman", kOk, "fontFamily=\"Times New Roman\"", kOk, "fontFamily=\"TimesNewRoman\""},
    both("font-size", "10pt", kOk, "fontSize=10pt"),
    {"font-size", "10 pt", kUnknownAttribute, kNothing, kOk, "fontSize=10pt"},
    both("font-size-adjust", "0.5", kOk, "fontSizeAdjust=0.5; fontSizeAdjustKind=1"),
    both("font-size-adjust", "none", kOk, kNothing),
    both("font-stretch", "condensed", kOk, "fontStretch=5"),
    both("font-style", "italic", kOk, "fontStyle=1"),
    both("font-variant", "small-caps", kOk, "fontVariant=1"),
    both("font-weight", "700", kOk, "fontWeight=10"),
    {"font", "menu", kUnknownAttribute, kNothing, kOk, "font=2"},
    {"font", "12pt Arial", kUnknownAttribute, kNothing, kOk, "fontText=\"12ptArial\""},
    // Gradient stops.
    both("stop-color", "currentColor", kOk, "stopColor={type=0 form=2 rgb=0,0,0 text=null}"),
    both("stop-color", "#123", kOk, "stopColor={type=1 form=0 rgb=0,0,0 text=\"#123\"}"),
    both("stop-opacity", "0", kOk, "stopOpacity=0"),
    // Markers: marker sets only itself.
    both("marker", "url(#m)", kOk, "marker={kind=1 id=\"m\"}"),
    both("marker-start", "url(#s)", kOk, "markerStart={kind=1 id=\"s\"}"),
    both("marker-mid", "url(#d)", kOk, "markerMid={kind=1 id=\"d\"}"),
    both("marker-end", "url(#e)", kOk, "markerEnd={kind=1 id=\"e\"}"),
    // Text.
    both("alignment-baseline", "middle", kOk, "alignmentBaseline=4"),
    both("baseline-shift", "super", kOk, "baselineShiftKind=2"),
    both("baseline-shift", "5px", kOk, "baselineShiftLength=5px; baselineShiftKind=4"),
    both("baseline-shift", "-3", kOk, "baselineShiftLength=-3; baselineShiftKind=4"),
    both("baseline-shift", "5.", kOk, "baselineShiftNumber=5; baselineShiftNumberSet=1; baselineShiftKind=3"),
    both("baseline-shift", "high", kBadValue, kNothing),
    both("direction", "rtl", kOk, "direction=1"),
    both("dominant-baseline", "central", kOk, "dominantBaseline=9"),
    both("dominant-baseline", "central", kBadValue, kNothing, k1_0),
    both("dominant-baseline", "autosense-script", kBadValue, kNothing),
    both("dominant-baseline", "autosense-script", kOk, "dominantBaseline=1", k1_0),
    both("dominant-baseline", "mathematical", kOk, "dominantBaseline=7", k1_0),
    both("glyph-orientation-horizontal", "90deg", kOk, "glyphOrientationHorizontal=90/0"),
    both("glyph-orientation-horizontal", "90 degrees", kBadValue, kNothing),
    both("glyph-orientation-vertical", "1rad", kOk, "glyphOrientationVertical=1/2"),
    both("glyph-orientation-vertical", "auto", kOk, kNothing),
    both("kerning", "2px", kOk, "kerning=2px"),
    both("kerning", "auto", kOk, kNothing),
    both("letter-spacing", "1em", kOk, "letterSpacing=1em"),
    both("letter-spacing", "wide", kUnknownAttribute, kNothing),
    both("text-anchor", "end", kOk, "textAnchor=2"),
    both("text-anchor", "normal", kOk, kNothing),
    both("text-decoration", "underline", kOk, "textDecoration=1"),
    both("text-decoration", "underline overline", kBadValue, kNothing),
    both("unicode-bidi", "embed", kOk, "unicodeBidi=1"),
    both("word-spacing", "2px", kOk, "wordSpacing=2px; wordSpacingKind=1"),
    both("word-spacing", "normal", kOk, kNothing),
    both("writing-mode", "tb", kOk, "writingMode=5"),
    // Viewport.
    both("clip", "rect(0,0,1,1)", kOk, kNothing),
    both("overflow", "hidden", kOk, kNothing),
    // CSS positions, declarations only.
    {"top", "5px", kUnknownAttribute, kNothing, kOk, "top=5px; topKind=1"},
    {"right", "1in", kUnknownAttribute, kNothing, kOk, "right=1in; rightKind=1"},
    {"bottom", "2cm", kUnknownAttribute, kNothing, kOk, "bottom=2cm; bottomKind=1"},
    {"left", "auto", kUnknownAttribute, kNothing, kOk, kNothing},
    // CSS names accepted and ignored by declarations; anything else is unknown.
    {"margin-top", "5px", kUnknownAttribute, kNothing, kOk, kNothing},
    {"adobe-font-script", "x", kUnknownAttribute, kNothing, kOk, kNothing},
    both("foo", "bar", kUnknownAttribute, kNothing),
};

// Nothing is escaped, so a value must not contain a double quote, an ampersand or a less-than
// sign, or the element would no longer parse as meant.
std::string elementWith(std::string_view name, std::string_view value) {
  return "<e " + std::string(name) + "=\"" + std::string(value) + "\"/>";
}

// Runs each row twice, each time with its own document and record, so what the attribute form
// stored cannot hide a failure of the declaration form.
TEST(PresentationProperties, EveryRowInBothForms) {
  for (const PropertyCase& c : kPropertyCases) {
    SCOPED_TRACE(std::string(c.name) + ": " + std::string(c.value));
    {
      LoadedDocument loaded(elementWith(c.name, c.value));
      // Must be set before the read, because the version decides which names and keywords are
      // known.
      loaded.context.svgVersion = c.version;
      CommonRecord record;
      // The record has to start from the defaults, since describeChanges reports every difference
      // from them.
      ASSERT_EQ(initPresentation(record.presentation), kOk);
      // The block is checked even when the code is wrong or an error is expected: a refused value
      // must also leave the fields alone.
      EXPECT_EQ(readAttributes(loaded.root(), loaded.context, record, kPresentationElement), c.attributeCode)
          << "attribute";
      EXPECT_EQ(describeChanges(record.presentation), c.attributeChanges) << "attribute";
    }
    {
      // Writes the same property inside a style attribute, for example style="fill: blue", so the
      // value passes through the declaration reader before it reaches the property table.
      LoadedDocument loaded(elementWith("style", std::string(c.name) + ": " + std::string(c.value)));
      loaded.context.svgVersion = c.version;
      CommonRecord record;
      ASSERT_EQ(initPresentation(record.presentation), kOk);
      EXPECT_EQ(readAttributes(loaded.root(), loaded.context, record, kPresentationElement), c.declarationCode)
          << "declaration";
      EXPECT_EQ(describeChanges(record.presentation), c.declarationChanges) << "declaration";
    }
  }
}

// Guards the table above: a property added to kPresentationProperties without a case fails here
// under its own name.
TEST(PresentationProperties, EveryRowHasACase) {
  for (const PresentationProperty& row : kPresentationProperties) {
    // A row without a read function is skipped only if it is also declaration-only; one that may
    // be written as an attribute still needs a case.
    if (row.read == nullptr && row.form == PropertyForm::kDeclarationOnly) continue;  // the ignored CSS names
    bool covered = false;
    for (const PropertyCase& c : kPropertyCases) covered = covered || c.name == row.name;
    EXPECT_TRUE(covered) << row.name;
  }
}

// A row without a read function accepts its value unread, so 1px serves for all of them, whatever
// the property would normally take.
TEST(PresentationProperties, EveryIgnoredDeclarationIsAcceptedAndStoresNothing) {
  for (const PresentationProperty& row : kPresentationProperties) {
    if (row.read != nullptr) continue;
    SCOPED_TRACE(std::string(row.name));
    SvgPresentation block;
    ASSERT_EQ(initPresentation(block), kOk);
    EXPECT_EQ(applyProperty(row.name, "1px", block, kSvgVersion1_1), kOk);
    EXPECT_EQ(describeChanges(block), "");
  }
}

// Every property an element may carry as an attribute is in one of the
// groups, so that some element can read it.
TEST(PresentationProperties, EveryAttributeRowIsInAGroup) {
  // The same rule list that kPresentationElement is built from, so this compares the properties
  // with what elements really look up.
  constexpr auto kGroups = families::kAllPresentation<CommonRecord>;
  for (const PresentationProperty& row : kPresentationProperties) {
    // These have no attribute form, so no group needs to name them.
    if (row.form == PropertyForm::kDeclarationOnly) continue;
    bool grouped = false;
    for (const auto& rule : kGroups) grouped = grouped || rule.name == row.name;
    EXPECT_TRUE(grouped) << row.name;
  }
}

// The same spelling, Stroke-Width, is accepted by applyProperty and refused as an attribute,
// because the attribute lookup compares names exactly.
TEST(PresentationProperties, DeclarationNamesIgnoreCaseAttributeNamesDoNot) {
  SvgPresentation block;
  ASSERT_EQ(initPresentation(block), kOk);
  EXPECT_EQ(applyProperty("Stroke-Width", "3", block, kSvgVersion1_1), kOk);
  EXPECT_EQ(block.strokeWidth.value, 3.0);
  // The ignored CSS names are matched without regard to case too.
  EXPECT_EQ(applyProperty("MARGIN-TOP", "3", block, kSvgVersion1_1), kOk);

  LoadedDocument loaded("<e Stroke-Width='3'/>");
  // The block is left uninitialised because only the returned code is checked.
  CommonRecord record;
  EXPECT_EQ(readAttributes(loaded.root(), loaded.context, record, kPresentationElement), kUnknownAttribute);
}

// The earlier values stand for those inherited from a parent. A value that cannot be read must
// leave them in place, neither clearing the field nor falling back to the default.
TEST(PresentationProperties, AFailedValueKeepsTheCopiedOne) {
  SvgPresentation block;
  ASSERT_EQ(initPresentation(block), kOk);
  ASSERT_EQ(applyProperty("fill-opacity", "0.25", block, kSvgVersion1_1), kOk);
  ASSERT_EQ(applyProperty("font-size", "3em", block, kSvgVersion1_1), kOk);
  EXPECT_EQ(applyProperty("fill-opacity", "x", block, kSvgVersion1_1), kBadValue);
  // An unknown unit is reported as kUnknownAttribute, not kBadValue, and the 3 in front of it must
  // not be stored on its own.
  EXPECT_EQ(applyProperty("font-size", "3furlongs", block, kSvgVersion1_1), kUnknownAttribute);
  // The fields appear in the order of the field list, not in the order they were applied.
  EXPECT_EQ(describeChanges(block), "fontSize=3em; fillOpacity=0.25");
}

}  // namespace
}  // namespace svgfilter::svgread

// The generic attribute loop with small rule lists, the common families and
// the skipped names, and an example of an element reader built from them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "attribute_test_support.h"
#include "describe.h"
#include "svgread/attribute_families.h"
#include "svgread/length.h"
#include "svgread/presentation_groups.h"
#include "svgread/skipped_names.h"

namespace svgfilter::svgread {
namespace {

using testing::CommonRecord;
using testing::describe;
using testing::LoadedDocument;
using testing::readRoot;

// A record whose readers note what they read, for rule lists of one kind each.
struct NoteRecord {
  // Holds one entry per reader call, such as "a=1 ", in call order, so it shows what was read and
  // where reading stopped.
  std::string notes;
};

// Mark tells which rule took the attribute, as the reader is not given the name. The text is noted
// before it is judged, so a refused value shows up as well: a='bad' leaves "a=bad " and returns
// kBadValue. The context goes unused and is there for the signature that the rules expect.
template <char Mark>
std::int32_t note(SvgLoadContext&, NoteRecord& record, std::string_view text) noexcept {
  record.notes += std::string(1, Mark) + "=" + std::string(text) + " ";
  return text == "bad" ? kBadValue : kOk;
}

// Fields left out of a rule mean an exact name, a repeat check and no version limit. Only the p:
// rule gives up the repeat check, because one prefix takes in many different names and a single
// flag could not tell them apart.
constexpr std::array<AttributeRule<NoteRecord>, 5> kNoteRules = {{
    {.name = "a", .read = note<'a'>},
    {.name = "Both", .match = NameMatch::kIgnoringCase, .read = note<'b'>},
    {.name = "p:", .match = NameMatch::kPrefix, .read = note<'p'>, .repeat = Repeat::kUnchecked},
    {.name = "ns:local", .match = NameMatch::kLocalNameIgnoringCase, .read = note<'n'>},
    {.name = "new", .read = note<'v'>, .gate = VersionGate::kOnlyVersion1_1},
}};

struct LoopCase {
  std::string_view xml;
  double version;
  std::int32_t code;
  std::string_view notes;  // what was read, in order
};

// A repeat is refused before its reader runs: a='1' a='2' leaves only "a=1 " in the notes,
// although the second value would have been readable.
TEST(AttributeLoop, MatchesRepeatsAndStops) {
  constexpr LoopCase kCases[] = {
      {"<e a='1' Both='2' p:x='3' ns:local='4' new='5'/>", 1.1, kOk, "a=1 b=2 p=3 n=4 v=5 "},
      // Reading stops at the first failure; the attributes after it are not read.
      {"<e a='bad' Both='2'/>", 1.1, kBadValue, "a=bad "},
      {"<e a='1' a='2' Both='3'/>", 1.1, kRepeatedAttribute, "a=1 "},
      {"<e a='1' zz='2' Both='3'/>", 1.1, kUnknownAttribute, "a=1 "},
      // Exact names count letter case; case-free names are one name in any case.
      {"<e A='1'/>", 1.1, kUnknownAttribute, ""},
      {"<e bOTH='1' BOTH='2'/>", 1.1, kRepeatedAttribute, "b=1 "},
      // Prefix rules read every name they take in and are not checked.
      {"<e p:x='1' p:x='2' p:='3'/>", 1.1, kOk, "p=1 p=2 p=3 "},
      {"<e P:x='1'/>", 1.1, kUnknownAttribute, ""},
      // The namespace prefix is exact, the local name free of case.
      {"<e ns:LOCAL='1'/>", 1.1, kOk, "n=1 "},
      {"<e NS:local='1'/>", 1.1, kUnknownAttribute, ""},
      {"<e ns:locale='1'/>", 1.1, kUnknownAttribute, ""},
      // A rule outside its version does not match.
      {"<e new='1'/>", 1.0, kUnknownAttribute, ""},
      {"<e new='1'/>", 1.2, kUnknownAttribute, ""},
      // The text is the value trimmed, inner white space kept.
      {"<e a='  x  y '/>", 1.1, kOk, "a=x  y "},
      {"<e/>", 1.1, kOk, ""},
  };
  for (const LoopCase& c : kCases) {
    SCOPED_TRACE(std::string(c.xml));
    LoadedDocument loaded(c.xml);
    // The version is set by hand after loading, since the elements in the table carry no version
    // attribute; the gated rule depends on it.
    loaded.context.svgVersion = c.version;
    NoteRecord record;
    EXPECT_EQ(readRoot(loaded, record, kNoteRules), c.code);
    EXPECT_EQ(record.notes, c.notes);
  }
}

// Repetition is one flag per rule for one loop: a second element starts afresh.
TEST(AttributeLoop, RepeatFlagsLastOneElement) {
  LoadedDocument loaded("<e a='1'/>");
  NoteRecord record;
  EXPECT_EQ(readRoot(loaded, record, kNoteRules), kOk);
  // Flags that outlived the first call would make this one return kRepeatedAttribute. The record
  // is not cleared in between, so the notes show both readings.
  EXPECT_EQ(readRoot(loaded, record, kNoteRules), kOk);
  EXPECT_EQ(record.notes, "a=1 a=1 ");
}

// Every common family, as an element with all of them reads it.
constexpr auto kEveryFamily = concatRules(
    families::kCore<CommonRecord>, families::kConditional<CommonRecord>, families::kExternalResources<CommonRecord>,
    families::kXlinkWithHref<CommonRecord>, families::kClassAndStyle<CommonRecord>, families::kTransform<CommonRecord>,
    families::kGraphicalEvents<CommonRecord>, families::kDocumentEvents<CommonRecord>,
    families::kAllPresentation<CommonRecord>);

using Observe = std::function<std::string(const CommonRecord&, const SvgLoadContext&)>;

// One row is the attributes of a single element, the version to read them in and the outcome. The
// families store their results in different places, so each row brings the function that turns the
// relevant part into text.
struct FamilyCase {
  std::string_view attributes;
  double version;
  std::int32_t code;
  // It is called for failing rows too, where it shows what had been stored before the failure:
  // id='a' ID='b' is refused, yet the first id is still listed.
  Observe observe;
  std::string_view expected;
};

// Ids are collected in the load's context, not in the record. Each one is shown as element index,
// colon and quoted text, so a on an element with index 0 becomes 0:"a".
std::string ids(const CommonRecord&, const SvgLoadContext& context) {
  std::string joined;
  for (const SvgIdEntry& entry : context.ids)
    joined += std::to_string(entry.elementIndex) + ":" + describe(entry.id) + " ";
  return joined;
}
// describe writes null for a string that was never set and puts a set one in quotes, so the two
// cannot be confused.
std::string base(const CommonRecord& r, const SvgLoadContext&) { return describe(r.xmlBase); }
std::string lang(const CommonRecord& r, const SvgLoadContext&) { return std::to_string(r.xmlLang); }
// Shows the element's own setting next to the load's, because the same attribute changes both on
// the root but only the first elsewhere.
std::string space(const CommonRecord& r, const SvgLoadContext& c) {
  return std::to_string(r.xmlSpace) + " load " + std::to_string(c.xmlSpace);
}
// The names are combined into one number: the row with two features gives 65, which is 64 + 1, and
// repeating a feature is refused instead of being merged.
std::string features(const CommonRecord& r, const SvgLoadContext&) { return std::to_string(r.requiredFeatures); }
// The list is stored with single spaces between its items, so "en-US, fr" becomes "en-US fr"; a
// list of nothing but commas leaves the string null.
std::string languages(const CommonRecord& r, const SvgLoadContext&) { return describe(r.systemLanguage); }
// FALSE and a refused value both leave 0 here, so those rows are told apart by their result codes.
std::string external(const CommonRecord& r, const SvgLoadContext&) {
  return std::to_string(r.externalResourcesRequired);
}
// All XLink fields go into one line, so a row that sets one of them also shows that the others
// stayed unset. href is taken from the record itself, not from its xlink part; a leading # is
// dropped from it, while pic.png is kept whole.
std::string xlink(const CommonRecord& r, const SvgLoadContext&) {
  return "type=" + std::to_string(r.xlink.type) + " show=" + std::to_string(r.xlink.show) +
         " actuate=" + std::to_string(r.xlink.actuate) + " role=" + describe(r.xlink.role) +
         " arcrole=" + describe(r.xlink.arcrole) + " title=" + describe(r.xlink.title) +
         " xmlns=" + describe(r.xlink.xmlnsXlink) + " href=" + describe(r.href);
}
// Each transform appears as its type and six numbers, with a bar between transforms and zeros for
// the unused places. scale(3) shows as 3 3, the missing second factor having been filled in from
// the first.
std::string transform(const CommonRecord& r, const SvgLoadContext&) { return describe(r.transform); }
// For rows in which the result code is all that matters; the empty text matches their empty
// expectation.
std::string nothing(const CommonRecord&, const SvgLoadContext&) { return ""; }

// The version acts in two ways. It can make a name unknown, as with xml:base outside 1.1, or
// change the values a known name takes: xlink:show accepts embed but not other in 1.0, and other
// but not embed in 1.1. xlink:role follows the rule of xml:base, so r) is stored as r and a plain
// r is refused.
TEST(CommonFamilies, ReadTheirAttributes) {
  const FamilyCase kCases[] = {
      // id: any letter case, trimmed, one per element.
      {"Id=' a '", 1.1, kOk, ids, "0:\"a\" "},
      {"id='a' ID='b'", 1.1, kRepeatedAttribute, ids, "0:\"a\" "},
      {"id=' '", 1.1, kBadValue, ids, ""},
      // xml:base exists only in version 1.1 and keeps the text up to its last ')'.
      {"xml:base='http://a/)b'", 1.1, kOk, base, "\"http://a/\""},
      {"xml:BASE='a)'", 1.1, kOk, base, "\"a\""},
      {"xml:base='http://a/'", 1.1, kBadValue, base, "null"},
      {"xml:base='a)'", 1.0, kUnknownAttribute, base, "null"},
      {"xml:base='a)'", 1.2, kUnknownAttribute, base, "null"},
      {"XML:base='a)'", 1.1, kUnknownAttribute, base, "null"},
      {"xml:other='a'", 1.1, kUnknownAttribute, nothing, ""},
      {"xml:lang='EN-us'", 1.1, kOk, lang, "2"},
      {"xml:lang='de'", 1.1, kBadValue, lang, "0"},
      // Off the root, xml:space stays the element's own.
      {"xml:Space='preserve'", 1.1, kOk, space, "1 load 0"},
      {"xml:space='keep'", 1.1, kBadValue, space, "0 load 0"},
      // Conditional processing is stored, not evaluated.
      {"requiredFeatures='org.w3c.svg  ORG.W3C.DOM.SVG\t'", 1.1, kOk, features, "65"},
      {"requiredFeatures='org.w3c.svg org.w3c.svg'", 1.1, kBadValue, features, "0"},
      {"requiredFeatures='nonsense'", 1.1, kBadValue, features, "0"},
      {"requiredfeatures='org.w3c.svg.all'", 1.1, kOk, features, "32"},
      {"requiredExtensions='anything' REQUIREDEXTENSIONS='x'", 1.1, kRepeatedAttribute, nothing, ""},
      {"systemLanguage='en-US, fr'", 1.1, kOk, languages, "\"en-US fr\""},
      {"systemLanguage=',en , , fr,'", 1.1, kBadValue, languages, "null"},
      {"systemLanguage=',,'", 1.1, kOk, languages, "null"},
      {"externalResourcesRequired='true'", 1.1, kOk, external, "1"},
      {"externalresourcesrequired='FALSE'", 1.1, kOk, external, "0"},
      {"externalResourcesRequired='yes'", 1.1, kBadValue, external, "0"},
      // XLink, with version rules for xlink:type and xlink:show.
      {"xlink:href='#p'", 1.1, kOk, xlink,
       "type=0 show=0 actuate=0 role=null arcrole=null title=null xmlns=null href=\"p\""},
      {"xlink:HREF='pic.png' xmlns:XLINK=' http://www.w3.org/1999/xlink '", 1.1, kOk, xlink,
       "type=0 show=0 actuate=0 role=null arcrole=null title=null xmlns=\"http://www.w3.org/1999/xlink\" "
       "href=\"pic.png\""},
      {"xlink:show='other' xlink:actuate='onLoad' xlink:role='r)' xlink:arcrole='a)' xlink:title=' t '", 1.1, kOk,
       xlink, "type=0 show=1 actuate=1 role=\"r\" arcrole=\"a\" title=\"t\" xmlns=null href=null"},
      {"xlink:show='embed'", 1.1, kBadValue, nothing, ""},
      {"xlink:show='embed'", 1.0, kOk, nothing, ""},
      {"xlink:show='other'", 1.0, kBadValue, nothing, ""},
      {"xlink:show='other'", 1.2, kOk, nothing, ""},
      {"xlink:type='arc'", 1.1, kBadValue, nothing, ""},
      {"xlink:type='arc'", 1.0, kOk, xlink,
       "type=3 show=0 actuate=0 role=null arcrole=null title=null xmlns=null href=null"},
      {"xlink:role='r'", 1.1, kBadValue, nothing, ""},
      {"xlink:other='x'", 1.1, kUnknownAttribute, nothing, ""},
      {"xmlns:other='x'", 1.1, kUnknownAttribute, nothing, ""},
      {"XLINK:href='x'", 1.1, kUnknownAttribute, nothing, ""},
      // transform, the events and the presentation attributes are read once each.
      {"transform='translate(1 2) scale(3)'", 1.1, kOk, transform, "translate 1 2 0 0 0 0|scale 3 3 0 0 0 0"},
      {"transform='scale(2)' transform='scale(3)'", 1.1, kRepeatedAttribute, transform, "scale 2 2 0 0 0 0"},
      {"onclick='a()' onzoom='b()' onunload='c()'", 1.1, kOk, nothing, ""},
      {"onclick='a()' onclick='b()'", 1.1, kRepeatedAttribute, nothing, ""},
      {"onClick='a()'", 1.1, kUnknownAttribute, nothing, ""},
      {"fill='red' fill='blue'", 1.1, kRepeatedAttribute, nothing, ""},
  };
  for (const FamilyCase& c : kCases) {
    SCOPED_TRACE(std::string(c.attributes) + " in " + std::to_string(c.version));
    LoadedDocument loaded("<e " + std::string(c.attributes) + "/>");
    loaded.context.svgVersion = c.version;
    CommonRecord record;
    // The presentation is initialised before its attributes are read; if that fails, the test ends
    // here instead of comparing values from an unfinished record.
    ASSERT_EQ(initPresentation(record.presentation), kOk);
    EXPECT_EQ(readRoot(loaded, record, kEveryFamily), c.code);
    EXPECT_EQ(c.observe(record, loaded.context), c.expected);
  }
}

// The rule list, not the position in the document, makes xml:space load-wide. In the table above,
// the element is also the outermost one, yet with kCore the load's setting stays 0; here kRootCore
// changes it to 1.
TEST(CommonFamilies, RootXmlSpaceBecomesTheLoadsSetting) {
  constexpr auto kRootRules = concatRules(families::kRootCore<CommonRecord>);
  LoadedDocument loaded("<svg xml:space='preserve'/>");
  CommonRecord record;
  EXPECT_EQ(readRoot(loaded, record, kRootRules), kOk);
  EXPECT_EQ(record.xmlSpace, 1);
  EXPECT_EQ(loaded.context.xmlSpace, 1);
}

// The colour group of the gradients and stop is known only in version 1.1.
TEST(CommonFamilies, ColourGroupFromVersion1_1) {
  constexpr auto kStopLike = concatRules(families::kBase<CommonRecord>, families::kClassAndStyle<CommonRecord>,
                                         families::kColourFrom1_1<CommonRecord>, families::kGradient<CommonRecord>);
  for (const double version : {1.0, 1.1, 1.2}) {
    SCOPED_TRACE(version);
    // stop-color comes before color on purpose: it is known in all three versions, so it is read
    // before color is refused in 1.0 and 1.2.
    LoadedDocument loaded("<stop stop-color='red' color='blue'/>");
    loaded.context.svgVersion = version;
    CommonRecord record;
    ASSERT_EQ(initPresentation(record.presentation), kOk);
    EXPECT_EQ(readRoot(loaded, record, kStopLike), isVersion1_1(version) ? kOk : kUnknownAttribute);
    // What was read before a failure stays in the record, so this holds for the refused versions
    // as well.
    EXPECT_EQ(describe(record.presentation.stopColor.color.text), "\"red\"");
  }
}

// Presentation attributes and style declarations apply in document order.
TEST(CommonFamilies, LaterPresentationOverwritesEarlier) {
  // Both orders are needed: if style declarations simply outranked attributes, as they do in CSS,
  // the first row would still pass and the second would give blue.
  constexpr std::string_view kCases[][2] = {
      {"<e fill='red' style='fill:blue'/>", "\"blue\""},
      {"<e style='fill:blue' fill='red'/>", "\"red\""},
  };
  for (const auto& [xml, fill] : kCases) {
    LoadedDocument loaded(xml);
    CommonRecord record;
    ASSERT_EQ(initPresentation(record.presentation), kOk);
    EXPECT_EQ(readRoot(loaded, record, kEveryFamily), kOk);
    EXPECT_EQ(describe(record.presentation.fill.color.text), fill) << xml;
  }
}

// The same attributes are read with two rule lists, which shows that skipping belongs to an
// element's list and not to the attribute name.
struct SkipCase {
  std::string_view attributes;
  std::int32_t groupCode;   // g: C E S T g, skipping "i:", "adobe:", "a:", "onmouseup", "r", keyfield, name
  std::int32_t circleCode;  // circle: C Q E S T g, skipping "i:" and "font"
};

TEST(SkippedNames, AreNeitherReadNorChecked) {
  // The skipped names stand first because the first rule that takes a name decides. onmouseup is
  // also known to kGraphicalEvents further down, but the skip rule gets it first, so repeating it
  // is no error here; the circle list has no such skip and reports the repeat.
  constexpr auto kGroupRules = concatRules(
      families::kGroupSkipped<CommonRecord>, families::kCore<CommonRecord>, families::kExternalResources<CommonRecord>,
      families::kClassAndStyle<CommonRecord>, families::kTransform<CommonRecord>,
      families::kGraphicalEvents<CommonRecord>, families::kAllPresentation<CommonRecord>);
  // Unlike the group list, this one includes the conditional family, so the nonsense in
  // requiredFeatures is read and refused. Its font skip works by prefix, which is why even the
  // invented name fontish passes, while the group list reads font-size and reports its repeat.
  constexpr auto kCircleRules = concatRules(
      families::kCircleLineSkipped<CommonRecord>, families::kCore<CommonRecord>, families::kConditional<CommonRecord>,
      families::kExternalResources<CommonRecord>, families::kClassAndStyle<CommonRecord>,
      families::kTransform<CommonRecord>, families::kGraphicalEvents<CommonRecord>, families::kColour<CommonRecord>,
      families::kFillStroke<CommonRecord>, families::kGraphics<CommonRecord>);
  constexpr SkipCase kCases[] = {
      {"requiredFeatures='nonsense'", kOk, kBadValue},
      {"i:extra='1' i:extra='2'", kOk, kOk},
      {"font-size='12' font-size='13' fontish='x'", kRepeatedAttribute, kOk},
      {"keyfield='k' name='n' adobe:x='1' a:y='2'", kOk, kUnknownAttribute},
      {"onmouseup='x' onmouseup='y'", kOk, kRepeatedAttribute},
      {"foo='bar'", kUnknownAttribute, kUnknownAttribute},
  };
  for (const SkipCase& c : kCases) {
    SCOPED_TRACE(std::string(c.attributes));
    // One loaded document serves both lists, but each reading gets its own record, so nothing
    // stored for the group can show up in the circle.
    LoadedDocument loaded("<e " + std::string(c.attributes) + "/>");
    CommonRecord group;
    ASSERT_EQ(initPresentation(group.presentation), kOk);
    EXPECT_EQ(readRoot(loaded, group, kGroupRules), c.groupCode) << "g";
    EXPECT_EQ(group.requiredFeatures, 0u);
    CommonRecord circle;
    ASSERT_EQ(initPresentation(circle.presentation), kOk);
    EXPECT_EQ(readRoot(loaded, circle, kCircleRules), c.circleCode) << "circle";
  }
}

// svg reads xmlns:xlink and skips the other namespace declarations; defs
// skips them all.
TEST(SkippedNames, NamespaceDeclarations) {
  // kXlink has to stand before kSvgOtherNamespaces, so that xmlns:xlink is read before the rules
  // for the remaining declarations can take it.
  constexpr auto kSvgRules = concatRules(families::kSvgSkipped<CommonRecord>, families::kRootCore<CommonRecord>,
                                         families::kXlink<CommonRecord>, families::kSvgOtherNamespaces<CommonRecord>);
  constexpr auto kDefsRules = concatRules(families::kDefsSkipped<CommonRecord>, families::kCore<CommonRecord>);
  // xmlns:i occurs twice, so success also shows that skipped declarations are not checked for
  // repeats.
  LoadedDocument loaded("<e xmlns:xlink='x' xmlns:i='y' xmlns:i='z'/>");
  CommonRecord svg;
  EXPECT_EQ(readRoot(loaded, svg, kSvgRules), kOk);
  EXPECT_EQ(describe(svg.xlink.xmlnsXlink), "\"x\"");
  CommonRecord defs;
  EXPECT_EQ(readRoot(loaded, defs, kDefsRules), kOk);
  // The defs list contains no XLink family, so nothing may have written this field, not even an
  // empty string.
  EXPECT_TRUE(defs.xlink.xmlnsXlink.isNull());

  // Here the repeated declaration is one that svg reads, and a name that is read is also checked.
  LoadedDocument repeated("<e xmlns:xlink='x' xmlns:xlink='y'/>");
  CommonRecord again;
  EXPECT_EQ(readRoot(repeated, again, kSvgRules), kRepeatedAttribute);
}

// How an element reader is described as data: a rect-like record with the
// fields its families fill (in the record's own order), its own
// attributes read by typed setters, and its rule list in the documented
// order (skipped names, core, conditional, externalResourcesRequired,
// class/style, transform, its own, events, presentation groups).
struct ExampleRectRecord {
  // The families are given only the record type, so they find their fields by name: the order of
  // the fields is free, but a field renamed here would no longer match its family.
  std::int32_t xmlSpace = 0;
  std::int32_t externalResourcesRequired = 0;
  SvgLength width;
  // x starts as 0 px, which is what remains when the attribute is absent; width has only the
  // defaults of SvgLength itself.
  SvgLength x = {SvgLengthUnit::kPx, 0, 0};
  std::int32_t xmlLang = 0;
  SvgTransformList transform;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgPresentation presentation;
  ByteString xmlBase;
};

// fieldRule ties a member pointer to a parser, so a field whose type does not suit its parser
// fails to compile. Names outside the listed families stay unknown: with neither an XLink nor a
// font family here, xlink:href and font-size are refused.
constexpr auto kExampleRectRules =
    concatRules(families::kCore<ExampleRectRecord>, families::kConditional<ExampleRectRecord>,
                families::kExternalResources<ExampleRectRecord>, families::kClassAndStyle<ExampleRectRecord>,
                families::kTransform<ExampleRectRecord>,
                std::array{fieldRule<&ExampleRectRecord::x, parseLength>("x"),
                           fieldRule<&ExampleRectRecord::width, parseLength>("width")},
                families::kGraphicalEvents<ExampleRectRecord>, families::kColour<ExampleRectRecord>,
                families::kFillStroke<ExampleRectRecord>, families::kGraphics<ExampleRectRecord>);

TEST(ElementRules, ExampleRectComposesFamiliesAndOwnAttributes) {
  LoadedDocument loaded(
      "<rect id='r' x='5mm' width='50%' class='a b' style='stroke:red' transform='rotate(9)' fill='blue'"
      " onclick='f()'/>");
  // The id below has to carry this number as its element index, which shows that the index comes
  // from the context and is not counted by the reader.
  loaded.context.elementCount = 3;
  ExampleRectRecord rect;
  ASSERT_EQ(initPresentation(rect.presentation), kOk);
  ASSERT_EQ(readRoot(loaded, rect, kExampleRectRules), kOk);
  EXPECT_EQ(rect.x.unit, SvgLengthUnit::kMm);
  EXPECT_EQ(rect.x.value, 5.0);
  EXPECT_EQ(rect.width.isPercent, 1);
  // The style declaration and the fill attribute end up in the same presentation record, and since
  // they name different properties, neither replaces the other.
  EXPECT_EQ(describe(rect.presentation.stroke.color.text), "\"red\"");
  EXPECT_EQ(describe(rect.presentation.fill.color.text), "\"blue\"");
  EXPECT_EQ(describe(rect.transform), "rotate 9 0 0 0 0 0");
  ASSERT_EQ(loaded.context.ids.count(), 1);
  EXPECT_EQ(loaded.context.ids[0].elementIndex, 3);
  // class='a b' is split at the space and gives two entries in the context.
  EXPECT_EQ(loaded.context.classes.count(), 2);

  // The codes are kept as text so that each row can be a pair of string views. A repeat gives
  // -774, while an unknown name, such as X in the wrong case, and an unreadable value, such as
  // 1furlong, both give -775.
  constexpr std::string_view kFailures[][2] = {
      {"<rect x='1' x='2'/>", "-774"},    {"<rect X='1'/>", "-775"},           {"<rect width='1furlong'/>", "-775"},
      {"<rect font-size='12'/>", "-775"}, {"<rect xlink:href='#a'/>", "-775"},
  };
  for (const auto& [xml, code] : kFailures) {
    LoadedDocument failing(xml);
    ExampleRectRecord record;
    EXPECT_EQ(std::to_string(readRoot(failing, record, kExampleRectRules)), code) << xml;
  }
}

}  // namespace
}  // namespace svgfilter::svgread

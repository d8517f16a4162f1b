/*
 * Reads the attributes of svg, g, defs, switch, desc, title, symbol and use into their records.
 * Each reader hands readElement a record type, an element type code and a rule list built at
 * compile time, so the differences between elements lie almost wholly in those lists. A name goes
 * to the first rule that matches it, which makes the order of the joined families significant.
 * State shared between elements is the document version in the load context: svg's version
 * attribute replaces it, and zoomAndPan is checked against it.
 */
#include "svgread/structure_elements.h"

#include <array>

#include "svgread/attribute_families.h"
#include "svgread/element_reading.h"
#include "svgread/length.h"
#include "svgread/number.h"
#include "svgread/presentation_groups.h"
#include "svgread/skipped_names.h"
#include "svgread/viewport_values.h"

namespace svgfilter::svgread {

namespace {

using namespace families;
using enum NameMatch;

// version: a number (or percentage) that becomes the document version in
// force for everything read after it.
std::int32_t readVersion(SvgLoadContext& context, SvgSvgRecord&, std::string_view text) noexcept {
  // Parsing goes into a local copy that starts from the version in force, so a rejected value
  // leaves the context's number and percentage mark untouched.
  SvgNumberPercent version{context.svgVersion, context.svgVersionIsPercent};
  const std::int32_t result = parseNumberPercent(text, version);
  if (result != kOk) return result;
  context.svgVersion = version.value;
  context.svgVersionIsPercent = version.isPercent;
  return kOk;
}

// zoomAndPan: "zoom" belongs to SVG 1.0 and is rejected in version 1.1.
std::int32_t readZoomAndPan(SvgLoadContext& context, SvgSvgRecord& record, std::string_view text) noexcept {
  std::int32_t index = 0;
  const std::int32_t result = lookupKeyword(text, kZoomAndPanKeywords, index);
  if (result != kOk) return result;
  // The test uses the version in force at this moment: a version attribute read later on the same
  // svg does not undo the decision. With 1.1 in force "zoom" ends here and the record keeps its
  // earlier value; with 1.0 its index is stored.
  if (index == kZoomAndPanZoom && isVersion1_1(context.svgVersion)) return kBadValue;
  record.zoomAndPan = index;
  return kOk;
}

using Svg = SvgSvgRecord;
// The names after the namespace declarations' skip: version, zoomAndPan
// and xmlns ignore letter case on svg.
constexpr std::array kSvgOwn = {
    fieldRule<&Svg::x, parseLength>("x"),
    fieldRule<&Svg::y, parseLength>("y"),
    fieldRule<&Svg::width, parseLength>("width"),
    fieldRule<&Svg::height, parseLength>("height"),
    fieldRule<&Svg::viewBox, parseViewBox>("viewBox"),
    fieldRule<&Svg::preserveAspectRatio, parseAspectRatio>("preserveAspectRatio"),
    AttributeRule<Svg>{.name = "zoomAndPan", .match = kIgnoringCase, .read = readZoomAndPan},
    AttributeRule<Svg>{.name = "version", .match = kIgnoringCase, .read = readVersion},
    keywordRule<&Svg::contentScriptType, kContentScriptTypeKeywords>("contentScriptType"),
    keywordRule<&Svg::contentStyleType, kContentStyleTypeKeywords>("contentStyleType"),
    AttributeRule<Svg>{.name = "xmlns", .match = kIgnoringCase},
};
// Order matters for the namespace names: "xmlns:xlink" meets kXlink first, "xmlns:foo" falls to
// the prefix skip behind it, and plain "xmlns", having no colon, passes both and reaches kSvgOwn.
constexpr auto kSvgRules =
    concatRules(kSvgSkipped<Svg>, kRootCore<Svg>, kConditional<Svg>, kExternalResources<Svg>, kXlink<Svg>,
                kSvgOtherNamespaces<Svg>, kClassAndStyle<Svg>, kSvgOwn, kGraphicalEvents<Svg>,
                kDocumentEvents<Svg>, kAllPresentation<Svg>);

using Group = SvgGroupRecord;
// g skips the conditional attributes through its "r" prefix; keyfield and
// name, its own attributes, are among its skipped names.
constexpr auto kGRules = concatRules(kGroupSkipped<Group>, kCore<Group>, kExternalResources<Group>,
                                     kClassAndStyle<Group>, kTransform<Group>, kGraphicalEvents<Group>,
                                     kAllPresentation<Group>);
// The conditional family can be listed here because defs, unlike g, has no "r" prefix that would
// take requiredFeatures first.
constexpr auto kDefsRules =
    concatRules(kDefsSkipped<Group>, kCore<Group>, kConditional<Group>, kExternalResources<Group>,
                kClassAndStyle<Group>, kTransform<Group>, kGraphicalEvents<Group>, kAllPresentation<Group>);
constexpr auto kSwitchRules =
    concatRules(kSwitchSkipped<Group>, kCore<Group>, kConditional<Group>, kExternalResources<Group>,
                kClassAndStyle<Group>, kTransform<Group>, kGraphicalEvents<Group>, kAllPresentation<Group>);

// Serves both desc and title, so a rule added here is accepted on both.
constexpr auto kDescRules = concatRules(kCore<SvgDescRecord>, kClassAndStyle<SvgDescRecord>);

using Symbol = SvgSymbolRecord;
constexpr std::array kSymbolOwn = {
    fieldRule<&Symbol::viewBox, parseViewBox>("viewBox"),
    fieldRule<&Symbol::preserveAspectRatio, parseAspectRatio>("preserveAspectRatio"),
};
// Unlike the lists of g, defs, switch and use, this one joins neither kConditional nor kTransform.
constexpr auto kSymbolRules = concatRules(kCore<Symbol>, kExternalResources<Symbol>, kClassAndStyle<Symbol>,
                                          kSymbolOwn, kGraphicalEvents<Symbol>, kAllPresentation<Symbol>);

using Use = SvgUseRecord;
// Width and height are plain field rules, not required ones as on rect, so no mark records whether
// they were given.
constexpr std::array kUseOwn = {
    fieldRule<&Use::x, parseLength>("x"),
    fieldRule<&Use::y, parseLength>("y"),
    fieldRule<&Use::width, parseLength>("width"),
    fieldRule<&Use::height, parseLength>("height"),
};
constexpr auto kUseRules =
    concatRules(kCore<Use>, kConditional<Use>, kExternalResources<Use>, kXlinkWithHref<Use>, kClassAndStyle<Use>,
                kTransform<Use>, kUseOwn, kGraphicalEvents<Use>, kAllPresentation<Use>);

}  // namespace

// The version read here is stored in the context, not in the record, and so outlasts this call.
std::int32_t readSvg(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Svg, kSvgElement, kSvgRules>(context, element);
}

std::int32_t readG(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Group, kGElement, kGRules>(context, element);
}

// Shares the record type of g and switch; the type code tells the three apart afterwards.
std::int32_t readDefs(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Group, kDefsElement, kDefsRules>(context, element);
}

std::int32_t readSwitch(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Group, kSwitchElement, kSwitchRules>(context, element);
}

std::int32_t readDesc(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgDescRecord, kDescElement, kDescRules>(context, element);
}

// Differs from readDesc in the type code alone.
std::int32_t readTitle(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgDescRecord, kTitleElement, kDescRules>(context, element);
}

std::int32_t readSymbol(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Symbol, kSymbolElement, kSymbolRules>(context, element);
}

std::int32_t readUse(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Use, kUseElement, kUseRules>(context, element);
}

}  // namespace svgfilter::svgread

/*
 * Reads three kinds of SVG element into their records, driven by rule lists built at compile time.
 * Each list joins shared attribute families with the element's own rules, and the read functions
 * at the end hand it to a generic reader as a template argument. The marker's orient has a reader
 * of its own because its text decides between two fields. The colour profile goes through a
 * variant of the generic reader that also tracks its required name.
 */
#include "svgread/clip_and_marker_elements.h"

#include <array>

#include "svgread/angle.h"
#include "svgread/attribute_families.h"
#include "svgread/keywords.h"
#include "svgread/length.h"
#include "svgread/presentation_groups.h"
#include "svgread/element_reading.h"
#include "svgread/required_attributes.h"
#include "svgread/text_values.h"
#include "svgread/viewport_values.h"

namespace svgfilter::svgread {

namespace {

// clipPath: C Q E S T, no events, the groups of what a clip outline uses.
using Clip = SvgClipPathRecord;
// The first matching rule reads an attribute, so a prefix rule must follow the whole names it
// would swallow; two equal whole names do not compile.
constexpr auto kClipPathRules =
    concatRules(families::kCore<Clip>, families::kConditional<Clip>, families::kExternalResources<Clip>,
                families::kClassAndStyle<Clip>, families::kTransform<Clip>,
                std::array{keywordRule<&Clip::clipPathUnits, kUnitsKeywords>("clipPathUnits")},
                families::kColour<Clip>, families::kFillStroke<Clip>, families::kGraphics<Clip>,
                families::kFont<Clip>, families::kText<Clip>);

// "auto" turns the marker along the path; anything else must be an angle,
// and orientKind keeps kOrientAngle.
std::int32_t readOrient(SvgLoadContext&, SvgMarkerRecord& record, std::string_view text) noexcept {
  std::int32_t keyword = 0;
  // The keyword is tried first, since parseAngle would reject "auto". With "45" the lookup fails,
  // orient becomes 45 degrees and orientKind is left at its default.
  if (lookupKeyword(text, kAutoKeyword, keyword) == kOk) {
    record.orientKind = kOrientAuto;
    return kOk;
  }
  return parseAngle(text, record.orient);
}

// marker: C E S, no events, every presentation group.
using Marker = SvgMarkerRecord;
constexpr auto kMarkerRules = concatRules(
    families::kCore<Marker>, families::kExternalResources<Marker>, families::kClassAndStyle<Marker>,
    std::array{fieldRule<&Marker::refX, parseLength>("refX"), fieldRule<&Marker::refY, parseLength>("refY"),
               fieldRule<&Marker::markerWidth, parseLength>("markerWidth"),
               fieldRule<&Marker::markerHeight, parseLength>("markerHeight"),
               keywordRule<&Marker::markerUnits, kMarkerUnitsKeywords>("markerUnits"),
               AttributeRule<Marker>{.name = "orient", .read = readOrient},
               fieldRule<&Marker::viewBox, parseViewBox>("viewBox"),
               fieldRule<&Marker::preserveAspectRatio, parseAspectRatio>("preserveAspectRatio")},
    families::kAllPresentation<Marker>);

// color-profile: id, xml:base, the XLink attributes and its own three.
constexpr std::uint32_t kNameMark = 1;
using Profile = SvgColorProfileRecord;
using ProfileReading = RequiredReading<Profile>;
// The rules are typed on ProfileReading, not on the record, because name also has to leave its
// mark. A member pointer alone would deduce SvgColorProfileRecord, and concatRules takes only one
// record type, so local and rendering-intent name ProfileReading explicitly.
constexpr auto kColorProfileRules = concatRules(
    families::kBase<ProfileReading>, families::kXlinkWithHref<ProfileReading>,
    std::array{fieldRule<&Profile::local, trimCopy, ProfileReading>("local"),
               requiredFieldRule<Profile, kNameMark, &Profile::name, trimCopy>("name"),
               keywordRule<&Profile::renderingIntent, kRenderingIntentKeywords, ProfileReading>("rendering-intent")});

}  // namespace

std::int32_t readClipPath(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Clip, kClipPathElement, kClipPathRules>(context, element);
}

std::int32_t readMarker(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Marker, kMarkerElement, kMarkerRules>(context, element);
}

std::int32_t readColorProfile(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  // The mask must hold the mark of each required rule in the list; here that is name alone.
  return readElementWithRequired<Profile, kColorProfileElement, kColorProfileRules, kNameMark>(context, element);
}

}  // namespace svgfilter::svgread

/*
 * Holds the attribute tables of the gradients, stop, pattern and solidColor, and the readers that
 * apply them. Each table is joined at compile time from shared attribute families and, where the
 * element has them, its own rules, which tie an attribute name to a record field and its parser.
 * The readers just pass a record type, an element kind and a table to common reading templates.
 * Because stop and pattern have required attributes, their tables are built for RequiredReading
 * and go with a bit mask.
 */
#include "svgread/paint_server_elements.h"

#include <array>

#include "svgread/attribute_families.h"
#include "svgread/keywords.h"
#include "svgread/length.h"
#include "svgread/presentation_groups.h"
#include "svgread/element_reading.h"
#include "svgread/required_attributes.h"
#include "svgread/transform.h"
#include "svgread/viewport_values.h"

namespace svgfilter::svgread {

namespace {

// The rules the two gradients share around their geometry: of the core
// attributes only id and xml:base, the colour group only in version 1.1.
template <typename R, std::size_t N>
consteval auto gradientRules(const std::array<AttributeRule<R>, N>& geometry) {
  // R must have the fields gradientUnits, spreadMethod and gradientTransform, named here by member
  // pointer. A new attribute of both gradients belongs here, one of a single gradient in that
  // gradient's geometry array.
  return concatRules(families::kBase<R>, families::kExternalResources<R>, families::kXlinkWithHref<R>,
                     families::kClassAndStyle<R>, geometry,
                     std::array{keywordRule<&R::gradientUnits, kUnitsKeywords>("gradientUnits"),
                                keywordRule<&R::spreadMethod, kSpreadMethodKeywords>("spreadMethod"),
                                fieldRule<&R::gradientTransform, parseTransformList>("gradientTransform")},
                     families::kColourFrom1_1<R>, families::kGradient<R>);
}

using Linear = SvgLinearGradientRecord;
// Coordinates go through parseLength, so x2="50%" is stored as value 50 with isPercent 1 and stays
// unresolved in the record.
constexpr auto kLinearGradientRules = gradientRules<Linear>(std::array{
    fieldRule<&Linear::x1, parseLength>("x1"), fieldRule<&Linear::y1, parseLength>("y1"),
    fieldRule<&Linear::x2, parseLength>("x2"), fieldRule<&Linear::y2, parseLength>("y2")});

using Radial = SvgRadialGradientRecord;
constexpr auto kRadialGradientRules = gradientRules<Radial>(std::array{
    fieldRule<&Radial::cx, parseLength>("cx"), fieldRule<&Radial::cy, parseLength>("cy"),
    fieldRule<&Radial::r, parseLength>("r"), fieldRule<&Radial::fx, parseLength>("fx"),
    fieldRule<&Radial::fy, parseLength>("fy")});

// stop: id, xml:base, class, style and offset besides its presentation
// attributes.
constexpr std::uint32_t kOffsetMark = 1;
using StopReading = RequiredReading<SvgStopRecord>;
// The families are instantiated for StopReading instead of the bare record, so that their rules
// have the same type as the required rule for offset.
constexpr auto kStopRules = concatRules(
    families::kBase<StopReading>, families::kClassAndStyle<StopReading>,
    std::array{requiredFieldRule<SvgStopRecord, kOffsetMark, &SvgStopRecord::offset, parseLength>("offset")},
    families::kColourFrom1_1<StopReading>, families::kGradient<StopReading>);

// Bits of one mask, so each required attribute of pattern needs its own power of two. kOffsetMark
// can also be 1 because it is used only with the stop table.
constexpr std::uint32_t kWidthMark = 1;
constexpr std::uint32_t kHeightMark = 2;
using Pattern = SvgPatternRecord;
using PatternReading = RequiredReading<Pattern>;
// The fieldRule and keywordRule calls name PatternReading explicitly, since a member pointer such
// as &Pattern::x identifies only Pattern.
constexpr auto kPatternRules = concatRules(
    families::kCore<PatternReading>, families::kConditional<PatternReading>,
    families::kExternalResources<PatternReading>, families::kXlinkWithHref<PatternReading>,
    families::kClassAndStyle<PatternReading>,
    std::array{fieldRule<&Pattern::x, parseLength, PatternReading>("x"),
               fieldRule<&Pattern::y, parseLength, PatternReading>("y"),
               requiredFieldRule<Pattern, kWidthMark, &Pattern::width, parseLength>("width"),
               requiredFieldRule<Pattern, kHeightMark, &Pattern::height, parseLength>("height"),
               fieldRule<&Pattern::viewBox, parseViewBox, PatternReading>("viewBox"),
               fieldRule<&Pattern::preserveAspectRatio, parseAspectRatio, PatternReading>("preserveAspectRatio"),
               keywordRule<&Pattern::patternUnits, kUnitsKeywords, PatternReading>("patternUnits"),
               keywordRule<&Pattern::patternContentUnits, kUnitsKeywords, PatternReading>("patternContentUnits"),
               fieldRule<&Pattern::patternTransform, parseTransformList, PatternReading>("patternTransform")},
    families::kGraphicalEvents<PatternReading>, families::kDocumentEvents<PatternReading>,
    families::kAllPresentation<PatternReading>);

// solidColor: id, xml:base, class and style only.
constexpr auto kSolidColorRules =
    concatRules(families::kBase<SvgSolidColorRecord>, families::kClassAndStyle<SvgSolidColorRecord>);

}  // namespace

std::int32_t readLinearGradient(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Linear, kLinearGradientElement, kLinearGradientRules>(context, element);
}

std::int32_t readRadialGradient(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Radial, kRadialGradientElement, kRadialGradientRules>(context, element);
}

std::int32_t readStop(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElementWithRequired<SvgStopRecord, kStopElement, kStopRules, kOffsetMark>(context, element);
}

std::int32_t readPattern(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  // The mask is 1 | 2 = 3, for width and height. A further required attribute needs a new mark, a
  // requiredFieldRule in the table and its bit here.
  return readElementWithRequired<Pattern, kPatternElement, kPatternRules, kWidthMark | kHeightMark>(context,
                                                                                         element);
}

std::int32_t readSolidColor(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  // The plain template suffices, as no rule of this table carries a mark.
  return readElement<SvgSolidColorRecord, kSolidColorElement, kSolidColorRules>(context, element);
}

}  // namespace svgfilter::svgread

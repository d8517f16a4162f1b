// The presentation attributes that elements accept, in the groups the
// element rule lists compose. Each attribute is read once, by its row of the
// presentation property table, into the record's presentation block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "svgread/attribute_rules.h"
#include "svgread/presentation_properties.h"

namespace svgfilter::svgread {

template <std::size_t N>
using PropertyNames = std::array<std::string_view, N>;

// co
inline constexpr PropertyNames<3> kColourGroup = {"color", "color-interpolation", "color-rendering"};
// fs
inline constexpr PropertyNames<11> kFillStrokeGroup = {
    "fill",           "fill-opacity",    "fill-rule",         "stroke",         "stroke-dasharray", "stroke-dashoffset",
    "stroke-linecap", "stroke-linejoin", "stroke-miterlimit", "stroke-opacity", "stroke-width"};
// gr
inline constexpr PropertyNames<12> kGraphicsGroup = {
    "clip-path", "clip-rule", "cursor",         "display",         "filter",         "image-rendering",
    "mask",      "opacity",   "pointer-events", "shape-rendering", "text-rendering", "visibility"};
// ct
inline constexpr PropertyNames<6> kContainerGroup = {"enable-background",           "flood-color",    "flood-opacity",
                                                     "color-interpolation-filters", "lighting-color", "color-profile"};
// fo
inline constexpr PropertyNames<7> kFontGroup = {"font-family", "font-size",    "font-size-adjust", "font-stretch",
                                                "font-style",  "font-variant", "font-weight"};
// gd
inline constexpr PropertyNames<2> kGradientGroup = {"stop-color", "stop-opacity"};
// mk
inline constexpr PropertyNames<4> kMarkersGroup = {"marker", "marker-start", "marker-mid", "marker-end"};
// tx
inline constexpr PropertyNames<13> kTextGroup = {
    "alignment-baseline", "baseline-shift", "direction", "dominant-baseline", "glyph-orientation-horizontal",
    "glyph-orientation-vertical", "kerning", "letter-spacing", "text-anchor", "text-decoration", "unicode-bidi",
    "word-spacing", "writing-mode"};
// vp
inline constexpr PropertyNames<2> kViewportGroup = {"clip", "overflow"};
// The one container attribute that image accepts.
inline constexpr PropertyNames<1> kColorProfileGroup = {"color-profile"};

// Reads the attribute through row `Index` of kPresentationProperties.
template <typename Record, std::size_t Index>
std::int32_t readPresentationAttribute(SvgLoadContext& context, Record& record, std::string_view text) noexcept {
  return applyPresentationAttribute(kPresentationProperties[Index], text, record.presentation, context.svgVersion);
}

// The rules of a group of presentation attributes, known in the versions of
// `Gate`. A name that is no presentation attribute does not compile.
template <typename Record, const auto& Names, VersionGate Gate = VersionGate::kAnyVersion>
consteval auto presentationRules() {
  const auto rules = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array{
        AttributeRule<Record>{.name = Names[I],
                              .read = &readPresentationAttribute<Record, attributePropertyIndex(Names[I])>,
                              .gate = Gate}...};
  };
  return rules(std::make_index_sequence<Names.size()>{});
}

namespace families {

template <typename R>
inline constexpr auto kColour = presentationRules<R, kColourGroup>();
// The colour group of the gradients and stop, known only in version 1.1.
template <typename R>
inline constexpr auto kColourFrom1_1 = presentationRules<R, kColourGroup, VersionGate::kOnlyVersion1_1>();
template <typename R>
inline constexpr auto kFillStroke = presentationRules<R, kFillStrokeGroup>();
template <typename R>
inline constexpr auto kGraphics = presentationRules<R, kGraphicsGroup>();
template <typename R>
inline constexpr auto kContainer = presentationRules<R, kContainerGroup>();
template <typename R>
inline constexpr auto kFont = presentationRules<R, kFontGroup>();
template <typename R>
inline constexpr auto kGradient = presentationRules<R, kGradientGroup>();
template <typename R>
inline constexpr auto kMarkers = presentationRules<R, kMarkersGroup>();
template <typename R>
inline constexpr auto kText = presentationRules<R, kTextGroup>();
template <typename R>
inline constexpr auto kViewport = presentationRules<R, kViewportGroup>();
template <typename R>
inline constexpr auto kColorProfile = presentationRules<R, kColorProfileGroup>();

// All nine groups, as the structural elements accept them.
template <typename R>
inline constexpr auto kAllPresentation = concatRules(kColour<R>, kFillStroke<R>, kGraphics<R>, kContainer<R>, kFont<R>,
                                                     kGradient<R>, kMarkers<R>, kText<R>, kViewport<R>);

}  // namespace families
}  // namespace svgfilter::svgread

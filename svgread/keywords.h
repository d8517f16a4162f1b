// The keyword tables of attribute values and presentation properties. A
// keyword value is stored as the zero-based index of its entry, shared by the
// reading and the converting side; lookup ignores letter case and takes the
// first equal entry in table order. "inherit" is in no table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace svgfilter::svgread {

using KeywordTable = std::span<const std::string_view>;

// Trims `text` and compares it, ignoring letter case, with the entries in
// order; the first equal entry's index goes to `index`. kOk, or kBadValue
// (index unchanged) when nothing matches or the text is empty.
std::int32_t lookupKeyword(std::string_view text, KeywordTable table, std::int32_t& index) noexcept;

template <std::size_t N>
using Keywords = std::array<std::string_view, N>;

// xml:space; default 0 (default).
inline constexpr Keywords<2> kXmlSpaceKeywords = {"default", "preserve"};
// xml:lang; default 0 (en).
inline constexpr Keywords<3> kXmlLangKeywords = {"en", "en-GB", "en-US"};
// externalResourcesRequired, stored as a boolean; default 0 (FALSE).
inline constexpr Keywords<2> kExternalResourcesRequiredKeywords = {"FALSE", "TRUE"};
// xlink:type; default 0 (simple).
inline constexpr Keywords<4> kXlinkTypeKeywords = {"simple", "extended", "locator", "arc"};
// xlink:show; default 0 (embed).
inline constexpr Keywords<2> kXlinkShowKeywords = {"embed", "other"};
// xlink:actuate; default 0 (onRequest).
inline constexpr Keywords<2> kXlinkActuateKeywords = {"onRequest", "onLoad"};
// The keyword forms of fill and stroke: paint types 0 and 1.
inline constexpr Keywords<2> kPaintKeywords = {"none", "currentColor"};
// display; default 0 (inline), 16 is none.
inline constexpr Keywords<17> kDisplayKeywords = {
    "inline",          "block",           "list-item",          "run-in",
    "compact",         "marker",          "table",              "inline-table",
    "table-row-group", "table-header-group", "table-footer-group", "table-row",
    "table-column-group", "table-column", "table-cell",         "table-caption",
    "none"};
// visibility; default 0 (visible).
inline constexpr Keywords<3> kVisibilityKeywords = {"visible", "hidden", "collapse"};
// color-interpolation (default 1, sRGB) and color-interpolation-filters (default 0, auto).
inline constexpr Keywords<3> kColorInterpolationKeywords = {"auto", "sRGB", "linearRGB"};
// color-rendering and image-rendering; default 0 (auto).
inline constexpr Keywords<3> kRenderingQualityKeywords = {"auto", "optimizeSpeed", "optimizeQuality"};
// fill-rule and clip-rule; default 0 (nonzero).
inline constexpr Keywords<2> kFillRuleKeywords = {"nonzero", "evenodd"};
// shape-rendering; default 0 (auto).
inline constexpr Keywords<4> kShapeRenderingKeywords = {"auto", "optimizeSpeed", "crispEdges", "geometricPrecision"};
// stroke-linecap; default 0 (butt).
inline constexpr Keywords<3> kStrokeLinecapKeywords = {"butt", "round", "square"};
// stroke-linejoin; default 0 (miter).
inline constexpr Keywords<3> kStrokeLinejoinKeywords = {"miter", "round", "bevel"};
// text-rendering; default 0 (auto).
inline constexpr Keywords<4> kTextRenderingKeywords = {"auto", "optimizeSpeed", "optimizeLegibility",
                                                       "geometricPrecision"};
// The keyword forms of the color-profile property: kinds 0 and 1.
inline constexpr Keywords<2> kColorProfileKeywords = {"auto", "sRGB"};
// The system fonts of the font declaration; default 0 (caption).
inline constexpr Keywords<6> kSystemFontKeywords = {"caption",       "icon",      "menu", "message-box",
                                                    "small-caption", "status-bar"};
// font-stretch; default 0 (normal).
inline constexpr Keywords<11> kFontStretchKeywords = {
    "normal",         "wider",          "narrower", "ultra-condensed", "extra-condensed", "condensed",
    "semi-condensed", "semi-expanded", "expanded", "extra-expanded",  "ultra-expanded"};
// font-style; default 0 (normal).
inline constexpr Keywords<3> kFontStyleKeywords = {"normal", "italic", "oblique"};
// font-variant; default 0 (normal).
inline constexpr Keywords<2> kFontVariantKeywords = {"normal", "small-caps"};
// font-weight; default 0 (normal); 4 to 12 are "100" to "900".
inline constexpr Keywords<13> kFontWeightKeywords = {"normal", "bold", "bolder", "lighter", "100", "200", "300",
                                                     "400",    "500",  "600",    "700",     "800", "900"};
// direction; default 0 (ltr).
inline constexpr Keywords<2> kDirectionKeywords = {"ltr", "rtl"};
// text-decoration, one value only; default 0 (none).
inline constexpr Keywords<5> kTextDecorationKeywords = {"none", "underline", "overline", "line-through", "blink"};
// unicode-bidi; default 0 (normal).
inline constexpr Keywords<3> kUnicodeBidiKeywords = {"normal", "embed", "bidi-override"};
// alignment-baseline; default 0 (auto).
inline constexpr Keywords<11> kAlignmentBaselineKeywords = {
    "auto",        "baseline",   "before-edge", "text-before-edge", "middle",      "after-edge",
    "text-after-edge", "ideographic", "alphabetic", "hanging",      "mathematical"};
// The keyword forms of baseline-shift: kinds 0 to 2; default 0 (baseline).
inline constexpr Keywords<3> kBaselineShiftKeywords = {"baseline", "sub", "super"};
// dominant-baseline; default 0 (auto).
inline constexpr Keywords<15> kDominantBaselineKeywords = {
    "auto",         "autosense-script", "no-change",       "reset-size",       "ideographic",
    "alphabetic",   "hanging",          "mathematical",    "use-script",       "central",
    "middle",       "text-after-edge",  "text-before-edge", "text-top",        "text-bottom"};
// text-anchor; default 0 (start); "normal" is stored as 0 by its reader.
inline constexpr Keywords<4> kTextAnchorKeywords = {"start", "middle", "end", "normal"};
// writing-mode; default 0 (lr-tb).
inline constexpr Keywords<6> kWritingModeKeywords = {"lr-tb", "rl-tb", "tb-rl", "lr", "rl", "tb"};
// The single keyword of clip-path, the markers, stroke-dasharray and font-size-adjust.
inline constexpr Keywords<1> kNoneKeyword = {"none"};
// The single keyword of kerning, glyph-orientation-vertical, top, right, bottom, left and orient.
inline constexpr Keywords<1> kAutoKeyword = {"auto"};
// The single keyword of letter-spacing and word-spacing.
inline constexpr Keywords<1> kNormalKeyword = {"normal"};
// The single keyword of stop-color.
inline constexpr Keywords<1> kCurrentColorKeyword = {"currentColor"};
// Angle units, in the order of SvgAngleUnit; no suffix is deg.
inline constexpr Keywords<3> kAngleUnitKeywords = {"deg", "grad", "rad"};
// preserveAspectRatio alignment; preset 5 (xMidYMid). Index 1 + 3 * y + x
// for x and y in min 0, mid 1, max 2.
inline constexpr Keywords<10> kAlignKeywords = {"none",     "xMinYMin", "xMidYMin", "xMaxYMin", "xMinYMid",
                                                "xMidYMid", "xMaxYMid", "xMinYMax", "xMidYMax", "xMaxYMax"};
// preserveAspectRatio meet or slice; preset 0 (meet).
inline constexpr Keywords<2> kMeetOrSliceKeywords = {"meet", "slice"};
// zoomAndPan.
inline constexpr Keywords<3> kZoomAndPanKeywords = {"disable", "magnify", "zoom"};
// contentScriptType: the only value accepted.
inline constexpr Keywords<1> kContentScriptTypeKeywords = {"text/ecmascript"};
// contentStyleType: the only value accepted.
inline constexpr Keywords<1> kContentStyleTypeKeywords = {"text/css"};
// gradientUnits, patternUnits, patternContentUnits and clipPathUnits.
inline constexpr Keywords<2> kUnitsKeywords = {"userSpaceOnUse", "objectBoundingBox"};
// spreadMethod; default 0 (pad).
inline constexpr Keywords<3> kSpreadMethodKeywords = {"pad", "reflect", "repeat"};
// markerUnits.
inline constexpr Keywords<2> kMarkerUnitsKeywords = {"strokeWidth", "userSpaceOnUse"};
// rendering-intent of color-profile.
inline constexpr Keywords<5> kRenderingIntentKeywords = {"auto", "perceptual", "relative-colorimetric",
                                                         "saturation", "absolute-colorimetric"};

}  // namespace svgfilter::svgread

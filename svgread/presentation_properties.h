// The presentation properties: one table shared by the attribute form
// (fill="red", read through the presentation groups of an element's rule
// list) and the declaration form (style="fill:red", read by applyProperty).
// Each row names the property, its reader, the forms it is known in and the
// versions it is known in. A property not given keeps the value its block
// was copied with; there is no "inherit".
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "svgread/angle.h"
#include "svgread/color.h"
#include "svgread/keywords.h"
#include "svgread/length.h"
#include "svgread/number.h"
#include "svgread/presentation.h"
#include "svgread/svg_version.h"
#include "svgread/text_values.h"

namespace svgfilter::svgread {

// Reads a property's value into the block; `version` is the document version
// in force. 1 or a code of the value parsers; on failure the field keeps its
// value.
using PropertyReader = std::int32_t (*)(std::string_view value, SvgPresentation& block, double version) noexcept;

// Where a property may be written.
enum class PropertyForm : std::uint8_t {
  kAttributeAndDeclaration,
  kAttributeOnly,    // in a declaration the name is unknown
  kDeclarationOnly,  // no element accepts it as an attribute
};

struct PresentationProperty {
  std::string_view name;
  PropertyReader read = nullptr;  // null: accepted, value not read, nothing stored
  PropertyForm form = PropertyForm::kAttributeAndDeclaration;
  VersionGate gate = VersionGate::kAnyVersion;
};

// The readers of the rows below.
namespace property_readers {

template <std::int32_t SvgPresentation::*Field, const auto& Table>
std::int32_t keyword(std::string_view value, SvgPresentation& block, double) noexcept {
  return lookupKeyword(value, Table, block.*Field);
}

// A value parser of the form parse(text, destination) into one field.
template <auto Field, auto Parse>
std::int32_t parsed(std::string_view value, SvgPresentation& block, double) noexcept {
  return Parse(value, block.*Field);
}

// The number properties (checkNumber, then the value), as float or double.
template <auto Field>
std::int32_t number(std::string_view value, SvgPresentation& block, double) noexcept {
  return readNumberProperty(value, block.*Field);
}

// A one-word keyword that sets the kind to 0, or else a length; when
// `LengthSetsKind`, a length sets the kind to 1, otherwise only the keyword
// writes the kind.
template <const auto& Keyword, SvgLength SvgPresentation::*Length, std::int32_t SvgPresentation::*Kind,
          bool LengthSetsKind>
std::int32_t keywordOrLength(std::string_view value, SvgPresentation& block, double) noexcept {
  std::int32_t unused = 0;
  if (lookupKeyword(value, Keyword, unused) == kOk) {
    block.*Kind = kKeywordKind;
    return kOk;
  }
  const std::int32_t result = parseLength(value, block.*Length);
  if (result == kOk && LengthSetsKind) block.*Kind = kValueKind;
  return result;
}

std::int32_t strokeDasharray(std::string_view value, SvgPresentation& block, double version) noexcept;
std::int32_t colorProfile(std::string_view value, SvgPresentation& block, double version) noexcept;
std::int32_t fontFamily(std::string_view value, SvgPresentation& block, double version) noexcept;
std::int32_t fontSizeAdjust(std::string_view value, SvgPresentation& block, double version) noexcept;
std::int32_t font(std::string_view value, SvgPresentation& block, double version) noexcept;
std::int32_t textAnchor(std::string_view value, SvgPresentation& block, double version) noexcept;
std::int32_t dominantBaseline(std::string_view value, SvgPresentation& block, double version) noexcept;
std::int32_t baselineShift(std::string_view value, SvgPresentation& block, double version) noexcept;
std::int32_t glyphOrientationVertical(std::string_view value, SvgPresentation& block, double version) noexcept;

using P = SvgPresentation;
using Row = PresentationProperty;
inline constexpr PropertyForm kAttributeOnly = PropertyForm::kAttributeOnly;
inline constexpr PropertyForm kDeclarationOnly = PropertyForm::kDeclarationOnly;

inline constexpr std::array kTable = {
    // Fill and stroke.
    Row{"fill", parsed<&P::fill, parsePaint>},
    Row{"fill-opacity", number<&P::fillOpacity>},
    Row{"fill-rule", keyword<&P::fillRule, kFillRuleKeywords>},
    Row{"stroke", parsed<&P::stroke, parsePaint>},
    Row{"stroke-dasharray", strokeDasharray},
    Row{"stroke-dashoffset", parsed<&P::strokeDashoffset, parseLength>},
    Row{"stroke-linecap", keyword<&P::strokeLinecap, kStrokeLinecapKeywords>},
    Row{"stroke-linejoin", keyword<&P::strokeLinejoin, kStrokeLinejoinKeywords>},
    Row{"stroke-miterlimit", number<&P::strokeMiterlimit>},
    Row{"stroke-opacity", number<&P::strokeOpacity>},
    Row{"stroke-width", parsed<&P::strokeWidth, parseNumberPercent>},
    // Colour.
    Row{"color", parsed<&P::color, parseColor>, kAttributeOnly},
    Row{"color-interpolation", keyword<&P::colorInterpolation, kColorInterpolationKeywords>},
    Row{"color-rendering", keyword<&P::colorRendering, kRenderingQualityKeywords>},
    // Graphics.
    Row{"clip-path", parsed<&P::clipPath, readNoneOrReference>},
    Row{"clip-rule"},
    Row{"cursor"},
    Row{"display", keyword<&P::display, kDisplayKeywords>},
    Row{"filter"},
    Row{"image-rendering", keyword<&P::imageRendering, kRenderingQualityKeywords>},
    Row{"mask"},
    Row{"opacity"},
    Row{"pointer-events"},
    Row{"shape-rendering", keyword<&P::shapeRendering, kShapeRenderingKeywords>},
    Row{"text-rendering", keyword<&P::textRendering, kTextRenderingKeywords>},
    Row{"visibility", keyword<&P::visibility, kVisibilityKeywords>},
    // Container.
    Row{"enable-background"},
    Row{"flood-color"},
    Row{"flood-opacity"},
    Row{"color-interpolation-filters", keyword<&P::colorInterpolationFilters, kColorInterpolationKeywords>,
        PropertyForm::kAttributeAndDeclaration, VersionGate::kOnlyVersion1_1},
    Row{"lighting-color"},
    Row{"color-profile", colorProfile},
    // Font.
    Row{"font-family", fontFamily},
    Row{"font-size", parsed<&P::fontSize, parseLength>},
    Row{"font-size-adjust", fontSizeAdjust},
    Row{"font-stretch", keyword<&P::fontStretch, kFontStretchKeywords>},
    Row{"font-style", keyword<&P::fontStyle, kFontStyleKeywords>},
    Row{"font-variant", keyword<&P::fontVariant, kFontVariantKeywords>},
    Row{"font-weight", keyword<&P::fontWeight, kFontWeightKeywords>},
    Row{"font", font, kDeclarationOnly},
    // Gradient stops.
    Row{"stop-color", parsed<&P::stopColor, readStopColor>},
    Row{"stop-opacity", number<&P::stopOpacity>},
    // Markers: marker does not set the other three.
    Row{"marker", parsed<&P::marker, readNoneOrReference>},
    Row{"marker-start", parsed<&P::markerStart, readNoneOrReference>},
    Row{"marker-mid", parsed<&P::markerMid, readNoneOrReference>},
    Row{"marker-end", parsed<&P::markerEnd, readNoneOrReference>},
    // Text.
    Row{"alignment-baseline", keyword<&P::alignmentBaseline, kAlignmentBaselineKeywords>},
    Row{"baseline-shift", baselineShift},
    Row{"direction", keyword<&P::direction, kDirectionKeywords>},
    Row{"dominant-baseline", dominantBaseline},
    Row{"glyph-orientation-horizontal", parsed<&P::glyphOrientationHorizontal, parseAngle>},
    Row{"glyph-orientation-vertical", glyphOrientationVertical},
    Row{"kerning", keywordOrLength<kAutoKeyword, &P::kerning, &P::kerningKind, false>},
    Row{"letter-spacing", keywordOrLength<kNormalKeyword, &P::letterSpacing, &P::letterSpacingKind, false>},
    Row{"text-anchor", textAnchor},
    Row{"text-decoration", keyword<&P::textDecoration, kTextDecorationKeywords>},
    Row{"unicode-bidi", keyword<&P::unicodeBidi, kUnicodeBidiKeywords>},
    Row{"word-spacing", keywordOrLength<kNormalKeyword, &P::wordSpacing, &P::wordSpacingKind, true>},
    Row{"writing-mode", keyword<&P::writingMode, kWritingModeKeywords>},
    // Viewport.
    Row{"clip"},
    Row{"overflow"},
    // CSS positioning, read only from declarations.
    Row{"top", keywordOrLength<kAutoKeyword, &P::top, &P::topKind, true>, kDeclarationOnly},
    Row{"right", keywordOrLength<kAutoKeyword, &P::right, &P::rightKind, true>, kDeclarationOnly},
    Row{"bottom", keywordOrLength<kAutoKeyword, &P::bottom, &P::bottomKind, true>, kDeclarationOnly},
    Row{"left", keywordOrLength<kAutoKeyword, &P::left, &P::leftKind, true>, kDeclarationOnly},
#define SVGFILTER_IGNORED_DECLARATION(name) Row{name, nullptr, kDeclarationOnly},
#include "svgread/ignored_declarations.def"
#undef SVGFILTER_IGNORED_DECLARATION
};

}  // namespace property_readers

// Every property, in the order applyProperty tries them (all names are
// distinct, so the order decides nothing). The rows past the SVG properties
// are the CSS names that declarations may carry and that are ignored.
inline constexpr const auto& kPresentationProperties = property_readers::kTable;

// The row of a property that elements accept as an attribute, for building
// rule lists at compile time; a name without such a row does not compile.
consteval std::size_t attributePropertyIndex(std::string_view name) {
  for (std::size_t i = 0; i < kPresentationProperties.size(); ++i) {
    const PresentationProperty& row = kPresentationProperties[i];
    if (row.name == name && row.form != PropertyForm::kDeclarationOnly) return i;
  }
  throw "not a presentation attribute";
}

// The attribute form: reads `text` with the row's reader into the block.
// 1, -775 when the version in force does not know the property, or the
// reader's code.
std::int32_t applyPresentationAttribute(const PresentationProperty& row, std::string_view text, SvgPresentation& block,
                                        double version) noexcept;

// The declaration form: `name` (compared ignoring letter case) and `value`
// as the style attribute cut them, white space removed. 1; -775 for a name
// that no declaration may carry; the reader's code.
std::int32_t applyProperty(std::string_view name, std::string_view value, SvgPresentation& block,
                           double version) noexcept;

}  // namespace svgfilter::svgread

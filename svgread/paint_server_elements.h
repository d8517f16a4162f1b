// The paint servers: linearGradient and radialGradient with their stop
// children, pattern, and solidColor (version 1.1). They are not drawn where
// they stand; a paint names one by id ("url(#id)"), and the converter looks
// the id up, finds a gradient's stops among its kept children
// (forEachKeptChild of kept_children.h) and follows xlink:href between
// gradients or patterns. Lengths stay as written.
#pragma once

#include <cstdint>

#include "platform/win32/byte_string.h"
#include "svgread/common_values.h"
#include "svgread/load_context.h"
#include "svgread/presentation.h"
#include "svgread/values.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// Indexes of kUnitsKeywords (gradientUnits, patternUnits,
// patternContentUnits, clipPathUnits).
inline constexpr std::int32_t kUserSpaceOnUse = 0;
inline constexpr std::int32_t kObjectBoundingBox = 1;

// Indexes of kSpreadMethodKeywords.
inline constexpr std::int32_t kSpreadPad = 0;
inline constexpr std::int32_t kSpreadReflect = 1;
inline constexpr std::int32_t kSpreadRepeat = 2;

// n % of unit u, as the defaults of the paint servers are written.
constexpr SvgLength percentOf(double value, SvgLengthUnit unit) noexcept { return {unit, value, 1}; }

// linearGradient (type 27): the gradient vector from (x1, y1) to (x2, y2).
struct SvgLinearGradientRecord {
  SvgLength x1 = percentOf(0.0, SvgLengthUnit::kPx);
  SvgLength y1 = percentOf(0.0, SvgLengthUnit::kPx);
  SvgLength x2 = percentOf(100.0, SvgLengthUnit::kPx);
  SvgLength y2 = percentOf(0.0, SvgLengthUnit::kPx);
  std::int32_t externalResourcesRequired = 0;
  SvgPresentation presentation;
  SvgTransformList gradientTransform;
  std::int32_t spreadMethod = kSpreadPad;  // kSpreadMethodKeywords
  ByteString xmlBase;
  ByteString href;  // xlink:href without its '#': the id of the gradient it inherits from
  std::int32_t gradientUnits = kObjectBoundingBox;  // kUnitsKeywords
  SvgXlink xlink;
};

// radialGradient (type 28): centre, focus and radius. The focus keeps its
// own default when only the centre is given.
struct SvgRadialGradientRecord {
  SvgLength cx = percentOf(50.0, SvgLengthUnit::kPx);
  SvgLength cy = percentOf(50.0, SvgLengthUnit::kPx);
  SvgLength fx = percentOf(50.0, SvgLengthUnit::kPx);
  SvgLength fy = percentOf(50.0, SvgLengthUnit::kPx);
  SvgLength r = percentOf(50.0, SvgLengthUnit::kUser);
  std::int32_t externalResourcesRequired = 0;
  SvgPresentation presentation;
  SvgTransformList gradientTransform;
  std::int32_t spreadMethod = kSpreadPad;  // kSpreadMethodKeywords
  ByteString xmlBase;
  ByteString href;  // xlink:href without its '#'
  std::int32_t gradientUnits = kObjectBoundingBox;  // kUnitsKeywords
  SvgXlink xlink;
};

// stop (type 29): its colour and opacity are presentation.stopColor and
// presentation.stopOpacity.
struct SvgStopRecord {
  SvgLength offset;  // required; as written ("0.5" user units, "50%"), not clamped
  SvgPresentation presentation;
  ByteString xmlBase;
};

// pattern (type 30).
struct SvgPatternRecord {
  SvgLength x = percentOf(0.0, SvgLengthUnit::kPx);
  SvgLength y = percentOf(0.0, SvgLengthUnit::kPx);
  SvgLength width;   // required
  SvgLength height;  // required
  std::int32_t externalResourcesRequired = 0;
  SvgViewBox viewBox;  // all 0 when not given
  SvgPresentation presentation;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgTransformList patternTransform;
  ByteString xmlBase;
  ByteString href;  // xlink:href without its '#'
  std::int32_t patternUnits = kUserSpaceOnUse;  // kUnitsKeywords
  SvgXlink xlink;
  std::int32_t patternContentUnits = kUserSpaceOnUse;  // kUnitsKeywords
  SvgAspectRatio preserveAspectRatio;
  std::int32_t xmlSpace = 0;  // kXmlSpaceKeywords
  std::int32_t xmlLang = 0;   // kXmlLangKeywords
};

// solidColor (type 48, version 1.1): the colour comes only through its
// style attribute or the block it copies.
struct SvgSolidColorRecord {
  SvgPresentation presentation;
  ByteString xmlBase;
};

// The element readers; each fills the load context's current entry and
// returns kOk or the failure that ends the load.
std::int32_t readLinearGradient(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readRadialGradient(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
// kMissingAttribute without offset.
std::int32_t readStop(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
// kMissingAttribute unless both width and height are read.
std::int32_t readPattern(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readSolidColor(SvgLoadContext& context, const XmlReader::Element& element) noexcept;

}  // namespace svgfilter::svgread

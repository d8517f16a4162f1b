// The elements that others refer to without being paint servers: clipPath
// (whose kept children are the clip outlines), marker and color-profile.
// References to them stay id texts until the converter resolves them.
#pragma once

#include <cstdint>

#include "platform/win32/byte_string.h"
#include "svgread/common_values.h"
#include "svgread/load_context.h"
#include "svgread/paint_server_elements.h"
#include "svgread/presentation.h"
#include "svgread/values.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// clipPath (type 31): the fields of g, then its units. Its outlines are its
// kept children (forEachKeptChild of kept_children.h), never simply the
// entries that follow it.
struct SvgClipPathRecord {
  std::int32_t xmlSpace = 0;  // kXmlSpaceKeywords
  std::int32_t externalResourcesRequired = 0;
  std::int32_t xmlLang = 0;  // kXmlLangKeywords
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgTransformList transform;
  SvgPresentation presentation;
  ByteString xmlBase;
  std::int32_t clipPathUnits = kUserSpaceOnUse;  // kUnitsKeywords
};

// orientKind of a marker.
inline constexpr std::int32_t kOrientAuto = 0;   // along the path
inline constexpr std::int32_t kOrientAngle = 1;  // the fixed angle in orient

// Indexes of kMarkerUnitsKeywords.
inline constexpr std::int32_t kMarkerUnitsStrokeWidth = 0;
inline constexpr std::int32_t kMarkerUnitsUserSpaceOnUse = 1;

// marker (type 25).
struct SvgMarkerRecord {
  SvgLength refX = {SvgLengthUnit::kPx, 0.0, 0};
  SvgLength refY = {SvgLengthUnit::kPx, 0.0, 0};
  SvgLength markerWidth = {SvgLengthUnit::kPx, 3.0, 0};
  SvgLength markerHeight = {SvgLengthUnit::kPx, 3.0, 0};
  SvgAngle orient;  // read only when orient is not "auto"
  std::int32_t orientKind = kOrientAngle;
  SvgViewBox viewBox;  // all 0 when not given
  SvgPresentation presentation;
  std::int32_t markerUnits = kMarkerUnitsStrokeWidth;  // kMarkerUnitsKeywords
  SvgAspectRatio preserveAspectRatio;
  std::int32_t xmlSpace = 0;  // kXmlSpaceKeywords
  std::int32_t xmlLang = 0;   // kXmlLangKeywords
  ByteString xmlBase;
  std::int32_t externalResourcesRequired = 0;
};

// color-profile (type 26); carries no presentation block.
struct SvgColorProfileRecord {
  ByteString href;  // xlink:href without its '#'
  ByteString name;  // required, trimmed
  ByteString xmlBase;
  ByteString local;  // trimmed
  SvgXlink xlink;
  std::int32_t renderingIntent = 0;  // kRenderingIntentKeywords
};

// The element readers; each fills the load context's current entry and
// returns kOk or the failure that ends the load.
std::int32_t readClipPath(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
// orient "auto" (any letter case) sets orientKind kOrientAuto; any other
// text is an angle, kBadValue when it is none.
std::int32_t readMarker(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
// kMissingAttribute without name.
std::int32_t readColorProfile(SvgLoadContext& context, const XmlReader::Element& element) noexcept;

}  // namespace svgfilter::svgread

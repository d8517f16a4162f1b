// The records and readers of the shapes: path, rect, circle, ellipse, line,
// polyline and polygon. Fields keep the documented record order; defaults
// are the members' initialisers, so a record fresh from ElementRecord::create
// is the record before reading.
#pragma once

#include <cstdint>

#include "platform/win32/byte_string.h"
#include "svgread/load_context.h"
#include "svgread/path_data.h"
#include "svgread/point_list.h"
#include "svgread/presentation.h"
#include "svgread/values.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// A length before reading where the element requires it: unit 0, value 0.
inline constexpr SvgLength kRequiredLength{};

// path (type 10); d is required.
struct SvgPathRecord {
  SvgNumberPercent pathLength;
  SvgPathData pathData;
  SvgTransformList transform;
  SvgPresentation presentation;
  ByteString xmlBase;
  std::int32_t xmlSpace = 0;
  std::int32_t xmlLang = 0;
  std::int32_t externalResourcesRequired = 0;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
};

// rect (type 11); width and height are required. After reading, a radius
// given alone is copied to the other, and each radius given is at most half
// the width (rx) or height (ry), compared as the numbers stand whatever the
// units.
struct SvgRectRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t externalResourcesRequired = 0;
  SvgLength width = kRequiredLength;
  SvgLength height = kRequiredLength;
  SvgLength rx = kZeroPixels;
  SvgLength ry = kZeroPixels;
  SvgLength x = kZeroPixels;
  SvgLength y = kZeroPixels;
  std::int32_t xmlLang = 0;
  SvgTransformList transform;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgPresentation presentation;
  ByteString xmlBase;
};

// circle (type 12); r is required.
struct SvgCircleRecord {
  SvgLength r = kRequiredLength;
  SvgLength cx = kZeroPixels;
  SvgLength cy = kZeroPixels;
  SvgPresentation presentation;
  SvgTransformList transform;
  std::int32_t xmlSpace = 0;
  std::int32_t xmlLang = 0;
  ByteString xmlBase;
  std::int32_t externalResourcesRequired = 0;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
};

// ellipse (type 13); rx and ry are required.
struct SvgEllipseRecord {
  SvgLength rx = kRequiredLength;
  SvgLength ry = kRequiredLength;
  SvgLength cx = kZeroPixels;
  SvgLength cy = kZeroPixels;
  SvgPresentation presentation;
  SvgTransformList transform;
  std::int32_t xmlSpace = 0;
  std::int32_t xmlLang = 0;
  ByteString xmlBase;
  std::int32_t externalResourcesRequired = 0;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
};

// line (type 14).
struct SvgLineRecord {
  SvgLength x1 = kZeroPixels;
  SvgLength y1 = kZeroPixels;
  SvgLength x2 = kZeroPixels;
  SvgLength y2 = kZeroPixels;
  SvgPresentation presentation;
  SvgTransformList transform;
  std::int32_t xmlSpace = 0;
  std::int32_t xmlLang = 0;
  ByteString xmlBase;
  std::int32_t externalResourcesRequired = 0;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
};

// polyline (type 15) and polygon (type 16), told apart by the entry's type;
// without points the list is empty.
struct SvgPolylineRecord {
  SvgPointList points;
  SvgPresentation presentation;
  SvgTransformList transform;
  std::int32_t xmlSpace = 0;
  std::int32_t xmlLang = 0;
  ByteString xmlBase;
  std::int32_t externalResourcesRequired = 0;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
};
using SvgPolygonRecord = SvgPolylineRecord;

// The readers (ElementReader).
std::int32_t readPath(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readRect(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readCircle(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readEllipse(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readLine(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readPolyline(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readPolygon(SvgLoadContext& context, const XmlReader::Element& element) noexcept;

}  // namespace svgfilter::svgread

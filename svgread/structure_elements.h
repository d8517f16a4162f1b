// The records and readers of the structural elements: svg, g, defs, switch,
// desc, title, symbol and use (image has its own file). Fields keep the
// documented record order; every default is the member's initialiser, so a
// record fresh from ElementRecord::create is the record before reading.
#pragma once

#include <cstdint>

#include "platform/win32/byte_string.h"
#include "svgread/common_values.h"
#include "svgread/load_context.h"
#include "svgread/presentation.h"
#include "svgread/values.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// An svg element's x and y (user 0) and width and height (100 %) before reading.
inline constexpr SvgLength kSvgPositionDefault{SvgLengthUnit::kUser, 0.0, 0};
inline constexpr SvgLength kSvgSizeDefault{SvgLengthUnit::kUser, 100.0, 1};

// zoomAndPan preset: magnify (kZoomAndPanKeywords).
inline constexpr std::int32_t kZoomAndPanMagnify = 1;
inline constexpr std::int32_t kZoomAndPanZoom = 2;

// svg (type 0). Its presentation block always starts from the defaults.
struct SvgSvgRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t externalResourcesRequired = 0;
  SvgLength x = kSvgPositionDefault;
  SvgLength y = kSvgPositionDefault;
  SvgLength width = kSvgSizeDefault;
  SvgLength height = kSvgSizeDefault;
  SvgViewBox viewBox;  // all 0 when not given
  std::int32_t xmlLang = 0;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgPresentation presentation;
  std::int32_t contentStyleType = 0;   // kContentStyleTypeKeywords
  std::int32_t contentScriptType = 0;  // kContentScriptTypeKeywords
  std::int32_t zoomAndPan = kZoomAndPanMagnify;
  ByteString xmlBase;
  SvgXlink xlink;
  SvgAspectRatio preserveAspectRatio;
};

// g (type 1), defs (type 2) and switch (type 8). g does not read the
// conditional attributes (it skips them), so they stay 0 there.
struct SvgGroupRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t externalResourcesRequired = 0;
  std::int32_t xmlLang = 0;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgTransformList transform;
  SvgPresentation presentation;
  ByteString xmlBase;
};

// desc (type 3) and title (type 4); their text content is not kept.
struct SvgDescRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t xmlLang = 0;
  SvgPresentation presentation;
  ByteString xmlBase;
};

// symbol (type 5).
struct SvgSymbolRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t externalResourcesRequired = 0;
  std::int32_t xmlLang = 0;
  SvgViewBox viewBox;
  SvgPresentation presentation;
  ByteString xmlBase;
  SvgAspectRatio preserveAspectRatio;
};

// use (type 6). href is the referenced id without its '#'; null when the
// element has no xlink:href, which is accepted.
struct SvgUseRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t externalResourcesRequired = 0;
  SvgLength x = kZeroPixels;
  SvgLength y = kZeroPixels;
  SvgLength width = kZeroPixels;
  SvgLength height = kZeroPixels;
  std::int32_t xmlLang = 0;
  SvgPresentation presentation;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgTransformList transform;
  ByteString href;
  ByteString xmlBase;
  SvgXlink xlink;
};

// The readers (ElementReader). readSvg also sets the load's document version
// from `version` and its xml:space setting from `xml:space`; both govern
// every attribute read after them, this element's own included.
std::int32_t readSvg(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readG(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readDefs(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readSwitch(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readDesc(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readTitle(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readSymbol(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readUse(SvgLoadContext& context, const XmlReader::Element& element) noexcept;

}  // namespace svgfilter::svgread

// The record and reader of the image element. Its xlink:href is read its own
// way: a data text whose parts (cut at commas and semicolons) hold "base64"
// has the part after it decoded into imageData; any other text keeps its
// first part in href, as written ('#' included). Which of the two a file
// name or the bytes stand for, and whether a file may be loaded, is the
// converter's business.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win32/byte_string.h"
#include "platform/win32/grow_array.h"
#include "svgread/common_values.h"
#include "svgread/load_context.h"
#include "svgread/presentation.h"
#include "svgread/values.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// image (type 7); xlink:href, width and height are required. Fields keep
// the documented record order.
struct SvgImageRecord {
  std::int32_t dataLength = 0;  // bytes in imageData
  SvgLength x = kZeroPixels;
  SvgLength y = kZeroPixels;
  SvgLength width{};   // unit 0, value 0 until read
  SvgLength height{};  // unit 0, value 0 until read
  // The decoded bytes of a Base64 xlink:href; empty (no block) otherwise.
  GrowArray<std::uint8_t> imageData{1, 1};
  SvgPresentation presentation;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgTransformList transform;
  std::int32_t xmlSpace = 0;
  std::int32_t xmlLang = 0;
  std::int32_t externalResourcesRequired = 0;
  // The xlink:href text when it holds no Base64 part; null otherwise.
  ByteString href;
  ByteString xmlBase;
  SvgXlink xlink;
  SvgAspectRatio preserveAspectRatio;
};

// The image's xlink:href (described above). kOk; kBadValue for data that is
// not Base64 (decodeBase64); kNoMemory. The record is unchanged on failure.
std::int32_t readImageHref(std::string_view text, SvgImageRecord& image) noexcept;

// The reader (ElementReader).
std::int32_t readImage(SvgLoadContext& context, const XmlReader::Element& element) noexcept;

}  // namespace svgfilter::svgread

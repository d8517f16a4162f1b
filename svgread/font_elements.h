// The records and readers of the SVG font elements: font, glyph,
// missing-glyph, hkern, vkern, font-face, font-face-src, font-face-uri,
// font-face-format, font-face-name and definition-src. Nothing later draws
// with them; they are read so that their attributes are checked and their
// ids and classes registered. Numbers are plain (checkNumber, then the
// value); word lists are stored re-joined with single spaces.
#pragma once

#include <cstdint>

#include "platform/win32/byte_string.h"
#include "svgread/common_values.h"
#include "svgread/keywords.h"
#include "svgread/load_context.h"
#include "svgread/path_data.h"
#include "svgread/presentation.h"
#include "svgread/text_elements.h"
#include "svgread/values.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// orientation of glyph; default 0 (h).
inline constexpr Keywords<2> kGlyphOrientationKeywords = {"h", "v"};
// arabic-form of glyph; default 0 (initial).
inline constexpr Keywords<4> kArabicFormKeywords = {"initial", "medial", "terminal", "isolated"};

// font. horizAdvX is 1.0 unless the attribute gives it.
struct SvgFontRecord {
  std::int32_t externalResourcesRequired = 0;
  double horizOriginX = 0.0;
  double horizOriginY = 0.0;
  double horizAdvX = 1.0;
  double vertOriginX = 0.0;
  double vertOriginY = 0.0;
  double vertAdvY = 0.0;
  SvgPresentation presentation;
  ByteString xmlBase;
};

// glyph.
struct SvgGlyphRecord {
  SvgPathData d;
  double horizAdvX = 0.0;
  double vertOriginX = 0.0;
  double vertOriginY = 0.0;
  double vertAdvY = 0.0;
  SvgPresentation presentation;
  std::int32_t arabicForm = 0;   // kArabicFormKeywords
  std::int32_t orientation = 0;  // kGlyphOrientationKeywords
  ByteString xmlBase;
  ByteString lang;       // word list
  ByteString unicode;    // trimmed
  ByteString glyphName;  // word list
};

// missing-glyph.
struct SvgMissingGlyphRecord {
  double horizAdvX = 0.0;
  double vertOriginX = 0.0;
  double vertOriginY = 0.0;
  double vertAdvY = 0.0;
  SvgPathData d;
  SvgPresentation presentation;
  ByteString xmlBase;
};

// hkern and vkern; u1, g1, u2 and g2 are word lists.
struct SvgKernRecord {
  double k = 0.0;
  ByteString u1;
  ByteString g1;
  ByteString u2;
  ByteString g2;
  ByteString xmlBase;
};

// font-face. panose1 and unicodeRange start with their default texts.
struct SvgFontFaceRecord {
#define SVGFILTER_FONT_FACE_NUMBER(field, name, initial) double field = initial;
#include "svgread/font_face_numbers.def"
#undef SVGFILTER_FONT_FACE_NUMBER
  SvgLength fontSize = kTwelveUserUnits;
  std::int32_t fontStyle = 0;    // kFontStyleKeywords
  ByteString fontFamily;         // trimmed
  std::int32_t fontWeight = 0;   // kFontWeightKeywords
  std::int32_t fontVariant = 0;  // kFontVariantKeywords
  std::int32_t fontStretch = 0;  // kFontStretchKeywords
  ByteString xmlBase;
  ByteString bbox;          // trimmed
  ByteString panose1;       // word list
  ByteString widths;        // trimmed
  ByteString unicodeRange;  // word list
};

inline constexpr std::string_view kDefaultPanose1 = "0 0 0 0 0 0 0 0 0 0";
inline constexpr std::string_view kDefaultUnicodeRange = "U+0-10FFFF";

// The default texts of font-face, set by its reader before the attributes
// are read. kOk or kNoMemory.
std::int32_t setDefaults(SvgFontFaceRecord& record) noexcept;

// font-face-uri and definition-src.
struct SvgFontFaceUriRecord {
  SvgXlink xlink;
  ByteString href;
  ByteString xmlBase;
};

// font-face-format.
struct SvgFontFaceFormatRecord {
  ByteString string;  // trimmed
  ByteString xmlBase;
};

// font-face-name.
struct SvgFontFaceNameRecord {
  ByteString name;  // trimmed
  ByteString xmlBase;
};

// font-face-src stores only its xml:base, in an SvgXmlBaseRecord.

// The readers, by the element reader contract.
std::int32_t readFont(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readGlyph(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readMissingGlyph(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readHkern(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readVkern(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readFontFace(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readFontFaceSrc(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readFontFaceUri(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readFontFaceFormat(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readFontFaceName(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readDefinitionSrc(SvgLoadContext& context, const XmlReader::Element& element) noexcept;

}  // namespace svgfilter::svgread

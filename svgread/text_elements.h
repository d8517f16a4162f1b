// The records and readers of the text elements: text, tspan, tref, textPath,
// altGlyph, altGlyphDef, altGlyphItem and glyphRef. The converter reads the
// text, tspan and tref records; the others are kept for their checks and
// their ids and classes.
//
// Position and number lists hold their count in the list (dx.items.count()
// is dxCount). A list not given keeps its one default entry. `text` holds
// the element's text content in the marker encoding of the document tree
// (<STRING>...</STRING>, <TSPAN>...</TSPAN>, <TREF></TREF>), null when the
// element has no content at all.
#pragma once

#include <cstdint>

#include "platform/win32/byte_string.h"
#include "svgread/common_values.h"
#include "svgread/keywords.h"
#include "svgread/load_context.h"
#include "svgread/position_lists.h"
#include "svgread/presentation.h"
#include "svgread/values.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// lengthAdjust; default 0 (spacing).
inline constexpr Keywords<2> kLengthAdjustKeywords = {"spacing", "spacingAndGlyphs"};
// method of textPath; default 0 (align).
inline constexpr Keywords<2> kTextPathMethodKeywords = {"align", "stretch"};
// spacing of textPath; default 0 (auto).
inline constexpr Keywords<2> kTextPathSpacingKeywords = {"auto", "exact"};

// 0 in user units, the default of the lengths and lists that are not 0 in.
inline constexpr SvgLength kUserUnitsZero{SvgLengthUnit::kUser, 0.0, 0};

// text.
struct SvgTextRecord {
  std::int32_t xmlSpace = 0;
  SvgLength x = kUserUnitsZero;
  SvgLength y = kUserUnitsZero;
  SvgLength textLength;
  std::int32_t externalResourcesRequired = 0;
  SvgPositionList dx;  // default: one entry, 0 user units
  SvgPositionList dy;  // default: one entry, 0 user units
  std::int32_t xmlLang = 0;
  SvgNumberList rotate;  // default: one entry, 0
  SvgTransformList transform;
  SvgPresentation presentation;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  std::int32_t lengthAdjust = 0;  // kLengthAdjustKeywords
  ByteString xmlBase;
  ByteString text;  // the whole content, with a <TSPAN> segment per tspan child
};

// tspan.
struct SvgTspanRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t externalResourcesRequired = 0;
  SvgLength textLength;
  std::int32_t xmlLang = 0;
  SvgPositionList x;     // default: one entry, 0 in
  SvgPositionList y;     // default: one entry, 0 in
  SvgPositionList dx;    // default: one entry, 0 user units
  SvgPositionList dy;    // default: one entry, 0 user units
  SvgNumberList rotate;  // default: one entry, 0
  SvgPresentation presentation;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  std::int32_t lengthAdjust = 0;  // kLengthAdjustKeywords
  ByteString xmlBase;
  ByteString text;  // the tspan's own content
};

// tref: its text is the referenced element's, found through href.
struct SvgTrefRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t externalResourcesRequired = 0;
  SvgLength textLength;
  std::int32_t xmlLang = 0;
  SvgPositionList x;     // default: one entry, 0 in
  SvgPositionList y;     // default: one entry, 0 in
  SvgPositionList dx;    // default: one entry, 0 user units
  SvgPositionList dy;    // default: one entry, 0 user units
  SvgNumberList rotate;  // default: one entry, 0
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgPresentation presentation;
  std::int32_t lengthAdjust = 0;  // kLengthAdjustKeywords
  ByteString xmlBase;
  ByteString href;  // without its leading '#'
  SvgXlink xlink;
};

// textPath.
struct SvgTextPathRecord {
  std::int32_t xmlSpace = 0;
  SvgLength startOffset;
  std::int32_t method = 0;  // kTextPathMethodKeywords
  std::int32_t externalResourcesRequired = 0;
  SvgLength textLength;
  std::int32_t xmlLang = 0;
  std::int32_t spacing = 0;  // kTextPathSpacingKeywords
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgPresentation presentation;
  std::int32_t lengthAdjust = 0;  // kLengthAdjustKeywords
  ByteString xmlBase;
  ByteString href;
  ByteString text;
  SvgXlink xlink;
};

// altGlyph.
struct SvgAltGlyphRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t externalResourcesRequired = 0;
  std::int32_t xmlLang = 0;
  SvgPositionList x;     // default: one entry, 0 in
  SvgPositionList y;     // default: one entry, 0 in
  SvgPositionList dx;    // default: one entry, 0 user units
  SvgPositionList dy;    // default: one entry, 0 user units
  SvgNumberList rotate;  // default: one entry, 0
  SvgPresentation presentation;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  ByteString xmlBase;
  ByteString href;
  ByteString glyphRef;  // trimmed
  ByteString format;    // trimmed
  SvgXlink xlink;
};

// glyphRef.
struct SvgGlyphRefRecord {
  SvgLength dx = kUserUnitsZero;
  SvgLength dy;
  double x = 0.0;
  double y = 0.0;
  SvgPresentation presentation;
  ByteString xmlBase;
  ByteString href;
  ByteString glyphRef;  // trimmed
  ByteString format;    // trimmed
  SvgXlink xlink;
};

// Elements that store nothing but their xml:base: altGlyphDef, altGlyphItem
// (and font-face-src among the font elements).
struct SvgXmlBaseRecord {
  ByteString xmlBase;
};

// The defaults that need memory (the one-entry lists), set by the readers
// before the attributes are read. kOk or kNoMemory.
std::int32_t setDefaults(SvgTextRecord& record) noexcept;
std::int32_t setDefaults(SvgTspanRecord& record) noexcept;
std::int32_t setDefaults(SvgTrefRecord& record) noexcept;
std::int32_t setDefaults(SvgAltGlyphRecord& record) noexcept;

// The readers, by the element reader contract.
std::int32_t readText(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readTspan(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readTref(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readTextPath(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readAltGlyph(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readAltGlyphDef(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readAltGlyphItem(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readGlyphRef(SvgLoadContext& context, const XmlReader::Element& element) noexcept;

}  // namespace svgfilter::svgread

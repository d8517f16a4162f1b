// The style element (type 9). Its attributes are read and its text is
// stored, but no rule of the style sheet is applied and no font description
// is taken from it: elements take their styling only from presentation
// attributes and their own style attribute, and the class table selects
// nothing. The font-face table therefore stays empty.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/win32/byte_string.h"
#include "svgread/keywords.h"
#include "svgread/load_context.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// The media types of the media attribute; keyword i (below "all") is bit
// 1 << i, and "all" is all nine bits.
inline constexpr Keywords<10> kMediaKeywords = {"aural",      "braille", "embossed", "handheld", "print",
                                                "projection", "screen",  "tty",      "tv",       "all"};
inline constexpr std::uint32_t kAllMedia = (1u << 9) - 1;
// The one value of the style element's xml:space.
inline constexpr Keywords<1> kStylePreserveKeyword = {"preserve"};
// The one value of the style element's type.
inline constexpr Keywords<1> kStyleSheetTypeKeywords = {"text/css"};

struct SvgStyleRecord {
  std::uint32_t media = 0;   // media bits; 0 when not given or empty
  std::int32_t xmlSpace = 0;  // kStylePreserveKeyword
  std::int32_t type = 0;      // kStyleSheetTypeKeywords; required
  ByteString xmlBase;
  // The element's text content in the marker encoding of element text,
  // null when it has none (an empty-element tag).
  ByteString sheet;
};

// The media list: tokens cut at white space and commas, each a keyword of
// kMediaKeywords in any letter case. kOk (an empty list gives 0); kBadValue
// for an unknown token or a type named twice ("all" may repeat), with
// `media` unchanged.
std::int32_t parseMedia(std::string_view text, std::uint32_t& media) noexcept;

// kMissingAttribute without type (whatever the attribute loop gave);
// kMissing for an element without text content; kNoMemory.
std::int32_t readStyle(SvgLoadContext& context, const XmlReader::Element& element) noexcept;

}  // namespace svgfilter::svgread

// Base64 decoding of embedded image data (RFC 4648, 4: the standard
// alphabet).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win32/grow_array.h"

namespace svgfilter::svgread {

// Decodes the text group by group: white space before a group of four
// characters is skipped, decoding stops at the first '=' (the rest of the
// text is not looked at), and a last group of two or three characters,
// padded or not, gives one or two bytes. On kOk `bytes` is replaced by the
// decoded bytes (empty, holding no block, when there are none). kBadValue
// for a byte outside the alphabet (white space inside a group included) or
// a group of a single character; kNoMemory. `bytes` is unchanged on failure.
std::int32_t decodeBase64(std::string_view text, GrowArray<std::uint8_t>& bytes) noexcept;

}  // namespace svgfilter::svgread

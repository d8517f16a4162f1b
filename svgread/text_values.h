// Plain-text attribute values, references written "url(#id)", and the
// none-or-reference properties. Each stores into a ByteString of a record
// and, on failure, leaves it as it was.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win32/byte_string.h"
#include "svgread/values.h"

namespace svgfilter::svgread {

// Whether copyText trims the text first.
enum class Trim : bool { kNo = false, kYes = true };
// Whether copyHref drops a leading '#'.
enum class StripHash : bool { kNo = false, kYes = true };

// `copy` becomes the text without white space at either end. kOk;
// kBadValue when nothing is left; kNoMemory.
std::int32_t trimCopy(std::string_view text, ByteString& copy) noexcept;

// `destination` becomes a copy of the text (with Trim::kYes, of trimCopy:
// an empty text then gives kBadValue). kOk or kNoMemory.
std::int32_t copyText(std::string_view text, Trim trim, ByteString& destination) noexcept;

// xlink:href: `destination` becomes a copy of the text, without a leading '#'
// when `strip` is StripHash::kYes ("#grad" stores "grad"). kOk or kNoMemory.
std::int32_t copyHref(std::string_view text, StripHash strip, ByteString& destination) noexcept;

// `destination` becomes the tokens of the text (cut at commas and white
// space) joined by single spaces; empty, not null, when there is no token.
// kOk or kNoMemory.
std::int32_t joinList(std::string_view text, ByteString& destination) noexcept;

// Given the text after "url(#": the id is everything before the last ')',
// leading white space skipped and white space before the ')' kept
// (" a )" gives "a "). kOk; kBadValue when nothing is left or there is no
// ')' after the first byte; kNoMemory.
std::int32_t parseUrlRef(std::string_view rest, ByteString& id) noexcept;

// clip-path and the markers: "none" (any case) makes the kind kUrlNone and
// releases the id; a text beginning with "url(#" (any case) has its id read
// by parseUrlRef and the kind becomes kUrlReference. Any other text gives
// kBadValue; every failure leaves the value as it was.
std::int32_t readNoneOrReference(std::string_view text, SvgUrlRef& reference) noexcept;

// The prefix of a reference, compared ignoring letter case.
inline constexpr std::string_view kUrlPrefix = "url(#";

}  // namespace svgfilter::svgread

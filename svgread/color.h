// Colour and paint values. Colours are stored as written and resolved to a
// 24-bit colour only by the converter (color_names.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "svgread/values.h"

namespace svgfilter::svgread {

// "rgb(" (any case) ... ")": up to three components cut at commas, each read
// by parseNumberPercent (leading white space allowed, trailing not). On
// success the given components are stored (the others keep their values),
// the form becomes kRgb and the text is released. kBadValue, colour
// unchanged, for any other text, a bad component, a fourth one or none.
std::int32_t parseRgb(std::string_view text, SvgColor& color) noexcept;

// A text beginning with '#' is kept whole as hex text; then parseRgb is
// tried; anything else is kept whole as keyword text, to be checked only when
// it is resolved. kOk or kNoMemory (colour unchanged).
std::int32_t parseColor(std::string_view text, SvgColor& color) noexcept;

// fill and stroke. The type becomes kPaintColor first, also when a later
// step fails. Then: "none" or "currentColor" (any case) set that type and
// release the text; '#' text and "rgb(" as parseColor; "url(#" (any case)
// stores the id (parseUrlRef) in the text with type kPaintReference, a
// fallback after the reference being dropped; anything else, a malformed
// "rgb(" included, is keyword text. kOk, the kBadValue of parseUrlRef, or
// kNoMemory.
std::int32_t parsePaint(std::string_view text, SvgPaint& paint) noexcept;

// stop-color: "currentColor" (any case) gives kStopCurrentColor and releases
// the text; anything else is read by parseColor with type kStopColor. kOk or
// kNoMemory (paint unchanged).
std::int32_t readStopColor(std::string_view text, SvgPaint& paint) noexcept;

}  // namespace svgfilter::svgread

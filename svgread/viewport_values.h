// viewBox and preserveAspectRatio.
#pragma once

#include <cstdint>
#include <string_view>

#include "svgread/values.h"

namespace svgfilter::svgread {

// Exactly four plain numbers (checkNumber) separated by white space or
// commas: min-x, min-y, width, height, with width and height above 0. kOk,
// or kBadValue with the view box unchanged.
std::int32_t parseViewBox(std::string_view text, SvgViewBox& viewBox) noexcept;

// An alignment keyword, then for any alignment but "none" an optional
// "meet" or "slice"; later tokens are ignored and "defer" is not known.
// kOk; kUnknownAttribute for a text without tokens; kBadValue for an unknown
// keyword. On failure the value is unchanged.
std::int32_t parseAspectRatio(std::string_view text, SvgAspectRatio& aspectRatio) noexcept;

}  // namespace svgfilter::svgread

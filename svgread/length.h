// Lengths, numbers with an optional percentage, and length lists.
#pragma once

#include <cstdint>
#include <string_view>

#include "svgread/values.h"

namespace svgfilter::svgread {

// A number followed by an optional unit suffix ("in", "em", "ex", "px",
// "pc", "pt", "cm", "mm", any letter case) or "%". The number is everything
// up to the last digit and is read by toNumber without further checks, so
// "1e2px" is 100 px and "+5" is 5. kOk; kUnknownAttribute (destination
// unchanged) for a text without digits or with an unknown suffix, which
// includes white space inside ("12 px").
std::int32_t parseLength(std::string_view text, SvgLength& length) noexcept;

// Digits with at most one '.', then optionally '%' (stroke-width, rgb()
// components, version, pathLength). A lower-case 'e' ends the check, so
// "1e-3" is 0.001. Signs, units and white space after the number are
// rejected: kBadValue, destination unchanged.
std::int32_t parseNumberPercent(std::string_view text, SvgNumberPercent& number) noexcept;

// False when a comma has nothing but white space before it, or only white
// space since the previous comma (",1 2", "1,,2"); a trailing comma passes.
bool checkListCommas(std::string_view text) noexcept;

// stroke-dasharray: lengths separated by white space or commas, each read by
// parseLength. On success the items are replaced and the kind becomes
// kLengthListItems; misplaced commas give kBadValue, a bad length its code
// of parseLength, memory exhaustion kNoMemory, each leaving the list as it was.
std::int32_t parseLengthList(std::string_view text, SvgLengthList& list) noexcept;

}  // namespace svgfilter::svgread

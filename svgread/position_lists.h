// The list values of the text elements: position lists (x, y, dx, dy of
// tspan, tref and altGlyph, dx and dy of text) and number lists (rotate).
// Each entry of a list applies to one character of the element's text.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win32/grow_array.h"
#include "svgread/values.h"

namespace svgfilter::svgread {

// Room for 5 entries at first, 10 more at each growth.
inline constexpr std::int32_t kInitialListEntries = 5;
inline constexpr std::int32_t kGrowthListEntries = 10;

// Lengths, one per character; the count is the list's count.
struct SvgPositionList {
  using TriviallyRelocatable = void;

  GrowArray<SvgLength> items{kInitialListEntries, kGrowthListEntries};
};

// Plain numbers (degrees of rotate), one per character.
struct SvgNumberList {
  using TriviallyRelocatable = void;

  GrowArray<double> items{kInitialListEntries, kGrowthListEntries};
};

// Replaces the list by one entry, the value before any attribute is read.
// kOk or kNoMemory (the list then empty).
std::int32_t setSingleEntry(SvgPositionList& list, SvgLength entry) noexcept;
std::int32_t setSingleEntry(SvgNumberList& list, double entry) noexcept;

// Empties the list, then reads the tokens of the text (cut at commas and
// white space, empty tokens skipped) with parseLength, one entry each. The
// entry of a token that fails is kept, and the failure ends the reading and
// is returned. An empty text gives an empty list. kOk; the codes of
// parseLength; kNoMemory.
std::int32_t parsePositionList(std::string_view text, SvgPositionList& list) noexcept;

// As parsePositionList for numbers that pass checkNumber; the token that
// fails is not stored, and its kBadValue is returned.
std::int32_t parseNumberList(std::string_view text, SvgNumberList& list) noexcept;

}  // namespace svgfilter::svgread

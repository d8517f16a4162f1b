/*
 * Parses viewBox and preserveAspectRatio texts token by token into local values and stores them in
 * the caller's value only after every check has passed.
 */
#include "svgread/viewport_values.h"

#include <array>

#include "svgfilter/result_codes.h"
#include "svgread/keywords.h"
#include "svgread/number.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {

// The parsed keywords are kept as table indexes, so a reordered table would silently change what
// these constants mean.
static_assert(kAlignKeywords[kAlignNone] == "none" && kAlignKeywords[kAlignXMidYMid] == "xMidYMid");
static_assert(kMeetOrSliceKeywords[kMeet] == "meet" && kMeetOrSliceKeywords[kSlice] == "slice");

std::int32_t parseViewBox(std::string_view text, SvgViewBox& viewBox) noexcept {
  std::array<double, 4> numbers{};
  std::size_t count = 0;
  TokenCursor tokens(text, kListSeparators);
  for (std::string_view token; tokens.next(token);) {
    // A fifth token fails here before it could be written past the array; too few are caught after
    // the loop.
    if (count == numbers.size() || checkNumber(token) != kOk) return kBadValue;
    numbers[count++] = toNumber(token);
  }
  if (count != numbers.size()) return kBadValue;
  const auto [minX, minY, width, height] = numbers;
  // Written as negations so that a NaN size fails too.
  if (!(width > 0) || !(height > 0)) return kBadValue;
  viewBox = {minX, minY, width, height};
  return kOk;
}

std::int32_t parseAspectRatio(std::string_view text, SvgAspectRatio& aspectRatio) noexcept {
  TokenCursor tokens(text, kListSeparators);
  std::string_view token;
  if (!tokens.next(token)) return kUnknownAttribute;
  // Starts from the caller's value, so "xMinYMin" alone keeps the meetOrSlice already set there.
  SvgAspectRatio parsed = aspectRatio;
  if (lookupKeyword(token, kAlignKeywords, parsed.align) != kOk) return kBadValue;
  if (parsed.align != kAlignNone && tokens.next(token) &&
      lookupKeyword(token, kMeetOrSliceKeywords, parsed.meetOrSlice) != kOk) {
    return kBadValue;
  }
  aspectRatio = parsed;
  return kOk;
}

}  // namespace svgfilter::svgread

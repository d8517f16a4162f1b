/*
 * Parses single lengths, plain numbers with an optional percent sign, and lists of lengths. The
 * list parser checks the commas of the whole text first, then hands each token to the
 * single-length parser. Units and percentages are recorded, not converted, so resolving them is
 * left to whoever uses the value. Each parser writes its destination only once no failure is left.
 */
#include "svgread/length.h"

#include <array>
#include <utility>

#include "svgfilter/result_codes.h"
#include "svgread/number.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {
namespace {

struct UnitSuffix {
  std::string_view suffix;
  SvgLengthUnit unit;
  std::int32_t isPercent;
};

// Compared in this order, ignoring letter case.
constexpr std::array<UnitSuffix, 9> kUnitSuffixes = {{
    {"pt", SvgLengthUnit::kPt, 0},
    {"mm", SvgLengthUnit::kMm, 0},
    {"cm", SvgLengthUnit::kCm, 0},
    {"px", SvgLengthUnit::kPx, 0},
    {"in", SvgLengthUnit::kIn, 0},
    {"em", SvgLengthUnit::kEm, 0},
    {"ex", SvgLengthUnit::kEx, 0},
    {"pc", SvgLengthUnit::kPc, 0},
    {"%", SvgLengthUnit::kUser, 1},
}};

}  // namespace

std::int32_t parseLength(std::string_view text, SvgLength& length) noexcept {
  text = skipLeadingWhiteSpace(text);
  // Searching from the end keeps the digits of an exponent in the number: "1e2px" splits after the
  // 2 into "1e2" and "px".
  const std::size_t lastDigit = text.find_last_of("0123456789");
  if (lastDigit == std::string_view::npos) return kUnknownAttribute;
  const std::string_view number = text.substr(0, lastDigit + 1);
  std::string_view suffix = text.substr(lastDigit + 1);
  // Each white space byte after the number shortens the suffix from its end:
  // trailing white space falls away, inner white space ("12 px") leaves a
  // suffix that matches no unit.
  std::size_t whiteSpace = 0;
  for (const char c : suffix) whiteSpace += isWhiteSpace(c) ? 1 : 0;
  suffix.remove_suffix(whiteSpace);

  // A bare number keeps these defaults. "50%" ends up as kUser too, so only isPercent tells the
  // two apart.
  SvgLength parsed{SvgLengthUnit::kUser, 0.0, 0};
  if (!suffix.empty()) {
    const UnitSuffix* match = nullptr;
    for (const UnitSuffix& unit : kUnitSuffixes) {
      if (equalsIgnoringCase(suffix, unit.suffix)) {
        match = &unit;
        break;
      }
    }
    if (match == nullptr) return kUnknownAttribute;
    parsed.unit = match->unit;
    parsed.isPercent = match->isPercent;
  }
  parsed.value = toNumber(number);
  length = parsed;
  return kOk;
}

std::int32_t parseNumberPercent(std::string_view text, SvgNumberPercent& number) noexcept {
  text = skipLeadingWhiteSpace(text);
  if (text.empty()) return kBadValue;
  std::size_t numberEnd = text.size();
  bool hasPoint = false;
  bool hasPercent = false;
  // "12.5%" sets hasPoint at index 2 and hasPercent at index 4, where numberEnd stops, giving 12.5
  // with isPercent 1.
  for (std::size_t i = 0; i < text.size() && text[i] != 'e'; ++i) {
    const char c = text[i];
    if (isDigit(c)) continue;
    if (c == '.' && !hasPoint) {
      hasPoint = true;
    } else if (c == '%' && !hasPercent) {
      hasPercent = true;
      numberEnd = i;
    } else {
      return kBadValue;
    }
  }
  number.value = toNumber(text.substr(0, numberEnd));
  number.isPercent = hasPercent ? 1 : 0;
  return kOk;
}

bool checkListCommas(std::string_view text) noexcept {
  // True at the start and right after a comma: a comma here is misplaced.
  bool commaMisplaced = true;
  for (const char c : text) {
    if (isWhiteSpace(c)) continue;
    const bool comma = c == ',';
    if (comma && commaMisplaced) return false;
    // White space leaves the flag alone, so in "1 , ,2" the second comma still sees the first one
    // and fails.
    commaMisplaced = comma;
  }
  return true;
}

std::int32_t parseLengthList(std::string_view text, SvgLengthList& list) noexcept {
  if (!checkListCommas(text)) return kBadValue;
  // Collected apart from `list`, so that an early return on a bad token or a failed append drops
  // only this local array.
  GrowArray<SvgLength> items{SvgLengthList::kInitialItems, SvgLengthList::kGrowthItems};
  TokenCursor tokens(text, kListSeparators);
  for (std::string_view token; tokens.next(token);) {
    SvgLength length;
    const std::int32_t result = parseLength(token, length);
    if (result != kOk) return result;
    if (items.append(length) != kOk) return kNoMemory;
  }
  list.items = std::move(items);
  list.kind = kLengthListItems;
  return kOk;
}

}  // namespace svgfilter::svgread

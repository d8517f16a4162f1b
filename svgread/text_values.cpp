/*
 * Turns attribute texts into the strings and references that records own. Plain copies go straight
 * to the destination, while token lists are built in a local string first. readNoneOrReference
 * tries the keyword, then the prefix, and hands the remainder to parseUrlRef.
 */
#include "svgread/text_values.h"

#include <utility>

#include "svgfilter/result_codes.h"
#include "svgread/keywords.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {

std::int32_t trimCopy(std::string_view text, ByteString& copy) noexcept {
  const std::string_view trimmed = trimView(text);
  if (trimmed.empty()) return kBadValue;
  return copy.assign(trimmed);
}

std::int32_t copyText(std::string_view text, Trim trim, ByteString& destination) noexcept {
  return trim == Trim::kYes ? trimCopy(text, destination) : destination.assign(text);
}

std::int32_t copyHref(std::string_view text, StripHash strip, ByteString& destination) noexcept {
  // Only the very first byte is tested and one '#' dropped: "##a" stores "#a", and " #a" is stored
  // whole.
  if (strip == StripHash::kYes && text.starts_with('#')) text.remove_prefix(1);
  return destination.assign(text);
}

std::int32_t joinList(std::string_view text, ByteString& destination) noexcept {
  ByteString joined;
  if (joined.assign("") != kOk) return kNoMemory;
  TokenCursor tokens(text, kListSeparators);
  for (std::string_view token; tokens.next(token);) {
    if (!joined.empty() && joined.append(" ") != kOk) return kNoMemory;
    if (joined.append(token) != kOk) return kNoMemory;
  }
  destination = std::move(joined);
  return kOk;
}

std::int32_t parseUrlRef(std::string_view rest, ByteString& id) noexcept {
  rest = skipLeadingWhiteSpace(rest);
  if (rest.empty()) return kBadValue;
  // The search runs back to the second byte: the first is never the end.
  const std::size_t close = rest.rfind(')');
  // In "a)b) x" the last ')' is at index 3, so the id is "a)b"; a lone ")" would leave an empty id
  // and fails.
  if (close == std::string_view::npos || close == 0) return kBadValue;
  return id.assign(rest.substr(0, close));
}

std::int32_t readNoneOrReference(std::string_view text, SvgUrlRef& reference) noexcept {
  std::int32_t none = 0;
  const std::int32_t lookup = lookupKeyword(text, kNoneKeyword, none);
  if (lookup == kOk) {
    reference.kind = kUrlNone;
    reference.id.reset();
    return kOk;
  }
  if (!startsWithIgnoringCase(text, kUrlPrefix)) return lookup;
  const std::int32_t result = parseUrlRef(text.substr(kUrlPrefix.size()), reference.id);
  // The kind changes only once the id is stored, so a failed parse cannot pair kUrlReference with
  // an old id.
  if (result == kOk) reference.kind = kUrlReference;
  return result;
}

}  // namespace svgfilter::svgread

/*
 * Fills the per-character lists in place: the old entries are released first, then entries are
 * appended one by one. No local copy is kept, so a failure midway leaves the entries read so far
 * and the former ones are gone.
 */
#include "svgread/position_lists.h"

#include "svgfilter/result_codes.h"
#include "svgread/length.h"
#include "svgread/number.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {

namespace {

template <typename T>
std::int32_t replaceBySingle(GrowArray<T>& items, T entry) noexcept {
  items.release();
  return items.append(entry);
}

}  // namespace

std::int32_t setSingleEntry(SvgPositionList& list, SvgLength entry) noexcept {
  return replaceBySingle(list.items, entry);
}

std::int32_t setSingleEntry(SvgNumberList& list, double entry) noexcept { return replaceBySingle(list.items, entry); }

std::int32_t parsePositionList(std::string_view text, SvgPositionList& list) noexcept {
  list.items.release();
  // The room is reserved before the text is looked at, so even an empty text can return kNoMemory.
  if (list.items.reserve(kInitialListEntries) != kOk) return kNoMemory;
  TokenCursor tokens(text, kListSeparators);
  for (std::string_view token; tokens.next(token);) {
    // parseLength writes straight into the new slot, so a token that fails still counts: if the
    // second one fails, the list holds two entries.
    SvgLength* entry = list.items.appendSlot();
    if (entry == nullptr) return kNoMemory;
    const std::int32_t result = parseLength(token, *entry);
    if (result != kOk) return result;
  }
  return kOk;
}

std::int32_t parseNumberList(std::string_view text, SvgNumberList& list) noexcept {
  list.items.release();
  if (list.items.reserve(kInitialListEntries) != kOk) return kNoMemory;
  TokenCursor tokens(text, kListSeparators);
  for (std::string_view token; tokens.next(token);) {
    // Room comes first, so a full list grows even for a token that fails.
    if (list.items.reserveOne() != kOk) return kNoMemory;
    const std::int32_t result = checkNumber(token);
    if (result != kOk) return result;
    // The result needs no check because reserveOne has already made the room.
    list.items.append(toNumber(token));
  }
  return kOk;
}

}  // namespace svgfilter::svgread

/*
 * Keeps two tables in the load context, ids and classes, each with a hash index from name to table
 * position. Registration stores context.elementCount as the current element's index, so the count
 * must not advance until the element's attributes are read. Lookups go through the index to the
 * table entry.
 */
#include "svgread/id_and_class_tables.h"

#include <new>
#include <utility>

#include "svgfilter/result_codes.h"
#include "svgread/text_scan.h"
#include "svgread/text_values.h"

namespace svgfilter::svgread {
namespace {

// Appends `entry` to `table` and indexes it under its name; on failure
// both stay as they were.
template <typename Entry>
std::int32_t appendIndexed(GrowArray<Entry>& table, std::unordered_map<std::string_view, std::int32_t>& index,
                           Entry entry, std::string_view (*nameOf)(const Entry&)) noexcept {
  // The index key is a view of the stored entry's text, so the entry is moved in first and the key
  // taken from table.back().
  if (table.append(std::move(entry)) != kOk) return kNoMemory;
  try {
    index.emplace(nameOf(table.back()), table.count() - 1);
  } catch (const std::bad_alloc&) {
    // The entry is taken out again so that the table and index stay in step; an exception leaving
    // this noexcept function would end the process.
    table.removeLast();
    return kNoMemory;
  }
  return kOk;
}

std::string_view idOf(const SvgIdEntry& entry) { return entry.id.view(); }
std::string_view classNameOf(const SvgClassEntry& entry) { return entry.name.view(); }

// A name repeated in one attribute adds the element again: "a b a" gives a two members.
std::int32_t addClassMember(SvgLoadContext& context, std::string_view name) noexcept {
  if (const auto found = context.classIndex.find(name); found != context.classIndex.end()) {
    return context.classes[found->second].members.append(context.elementCount);
  }
  SvgClassEntry added;
  if (added.name.assign(name) != kOk || added.members.append(context.elementCount) != kOk) return kNoMemory;
  return appendIndexed(context.classes, context.classIndex, std::move(added), classNameOf);
}

}  // namespace

std::int32_t registerId(SvgLoadContext& context, std::string_view text) noexcept {
  SvgIdEntry entry{context.elementCount, {}};
  const std::int32_t result = trimCopy(text, entry.id);
  if (result != kOk) return result;
  // The check follows the trim, so " x " collides with an earlier "x".
  if (context.idIndex.contains(entry.id.view())) return kDuplicateId;
  return appendIndexed(context.ids, context.idIndex, std::move(entry), idOf);
}

// The argument is not trimmed here, so it must come without outer spaces.
std::int32_t findId(const SvgLoadContext& context, std::string_view id) noexcept {
  const auto found = context.idIndex.find(id);
  return found == context.idIndex.end() ? -1 : context.ids[found->second].elementIndex;
}

// A failure part way leaves the earlier names registered.
std::int32_t registerClasses(SvgLoadContext& context, std::string_view text) noexcept {
  TokenCursor names(text, kWhiteSpace);
  for (std::string_view name; names.next(name);) {
    const std::int32_t result = addClassMember(context, name);
    if (result != kOk) return result;
  }
  return kOk;
}

}  // namespace svgfilter::svgread

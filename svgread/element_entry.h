// SvgElementEntry: one element of the document that the reader kept, in
// document order. Entries refer to each other by index: the parent by
// `parent`, the children by `childIndexes`.
#pragma once

#include <cstdint>

#include "platform/win32/grow_array.h"
#include "svgread/element_record.h"

namespace svgfilter::svgread {

struct SvgElementEntry {
  using TriviallyRelocatable = void;
  static constexpr std::int32_t kInitialChildSlots = 5;
  static constexpr std::int32_t kGrowthChildSlots = 10;

  // Index of the parent's entry; -1 for the root.
  std::int32_t parent = 0;
  // One slot per element child visited, skipped ones included: the index
  // the child's entry received, or, for a skipped child, the index the next
  // kept element receives (which may equal the table's count and name no
  // entry). Its count is the entry's childCount.
  GrowArray<std::int32_t> childIndexes{kInitialChildSlots, kGrowthChildSlots};
  // 0 inside defs, clipPath and symbol (and for them); 1 elsewhere.
  std::int32_t rendered = 0;
  // 1 once childIndexes holds a slot.
  std::int32_t hasChildIndexes = 0;
  // The element's parsed data; its type follows `type`.
  ElementRecord record;
  // The SvgElementType code, written by the element's reader.
  std::int32_t type = 0;
  // Direct element children that were kept (visited and not skipped).
  std::int32_t retainedChildren = 0;

  std::int32_t childCount() const noexcept { return childIndexes.count(); }
};

}  // namespace svgfilter::svgread

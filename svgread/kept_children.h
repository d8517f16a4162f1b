// The kept children of an element-table entry, for the readers of a
// gradient's stops and a clip path's outlines. A skipped child keeps its
// slot in childIndexes, holding the index that the next kept element
// received: a later sibling (whose own slot follows), an element after the
// parent, or the table's count. Only the slots that name a kept child of
// this entry, each once, are visited.
#pragma once

#include <cstdint>
#include <type_traits>

#include "svgread/load_context.h"

namespace svgfilter::svgread {

// Calls visit(childIndex) for each kept child of the entry at
// `parentIndex`, in document order; a visit that returns false stops.
template <typename Visit>
void forEachKeptChild(const SvgLoadContext& context, std::int32_t parentIndex, Visit&& visit) {
  std::int32_t previous = parentIndex;
  for (const std::int32_t child : context.elements[parentIndex].childIndexes) {
    if (child <= previous || child >= context.elementCount || context.elements[child].parent != parentIndex) continue;
    previous = child;
    if constexpr (std::is_same_v<decltype(visit(child)), bool>) {
      if (!visit(child)) return;
    } else {
      visit(child);
    }
  }
}

// The first and last kept child, or -1 for both when there is none.
struct ChildRange {
  std::int32_t first = -1;
  std::int32_t last = -1;
};

inline ChildRange keptChildRange(const SvgLoadContext& context, std::int32_t parentIndex) {
  ChildRange range;
  forEachKeptChild(context, parentIndex, [&](std::int32_t child) {
    if (range.first < 0) range.first = child;
    range.last = child;
  });
  return range;
}

}  // namespace svgfilter::svgread

// The kept children of an entry, for the converter's readers of a
// gradient's stops and a clip path's outlines. A skipped child keeps its
// slot in childIndexes, holding the index that the next kept element
// received: a later sibling (whose own slot follows), an element after the
// parent, or the table's count. Only the slots that name a kept child of
// this entry, each once, are visited.
#pragma once

#include <cstdint>

#include "svgread/load_context.h"

namespace svgfilter::svgread {

// Calls visit(childIndex) for each kept child of the entry at
// `parentIndex`, in document order.
template <typename Visit>
void forEachKeptChild(const SvgLoadContext& context, std::int32_t parentIndex, Visit&& visit) {
  std::int32_t previous = parentIndex;
  for (const std::int32_t child : context.elements[parentIndex].childIndexes) {
    if (child <= previous || child >= context.elementCount || context.elements[child].parent != parentIndex) continue;
    previous = child;
    visit(child);
  }
}

}  // namespace svgfilter::svgread

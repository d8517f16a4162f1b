// The kept children of an element-table entry. A skipped child keeps its
// slot in childIndexes, holding the index the next kept element received:
// a later sibling (then named twice), an element elsewhere, or none. Readers
// of children go through here and see each kept child once, in order.
#pragma once

#include <cstdint>

#include "svgread/load_context.h"

namespace svgfilter::convert {

// Calls visit(child) for each kept child until it returns false.
template <typename Visit>
void forEachKeptChild(const svgread::SvgLoadContext& context, std::int32_t parent, Visit visit) {
  std::int32_t previous = parent;
  for (const std::int32_t child : context.elements[parent].childIndexes) {
    if (child <= previous || child >= context.elementCount || context.elements[child].parent != parent) continue;
    previous = child;
    if (!visit(child)) return;
  }
}

// The first and last kept child, or -1 for both when there is none.
struct ChildRange {
  std::int32_t first = -1;
  std::int32_t last = -1;
};

inline ChildRange keptChildRange(const svgread::SvgLoadContext& context, std::int32_t parent) {
  ChildRange range;
  forEachKeptChild(context, parent, [&](std::int32_t child) {
    if (range.first < 0) range.first = child;
    range.last = child;
    return true;
  });
  return range;
}

}  // namespace svgfilter::convert

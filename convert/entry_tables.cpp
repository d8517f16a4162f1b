/*
 * Sizes the per-entry tables, finds where each subtree ends and derives an entry's matrix from its
 * parent's.
 */
#include "convert/entry_tables.h"

#include <algorithm>

#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

template <typename T>
std::int32_t fill(GrowArray<T>& table, std::int32_t count, const T& value) {
  // Room for the full count is reserved first, which is why the results of the appends go
  // unchecked.
  if (table.reserve(count) != kOk) return kNoMemory;
  while (table.count() < count) table.append(value);
  return kOk;
}

}  // namespace

std::int32_t prepareEntryTables(ConverterState& state) noexcept {
  const std::int32_t count = state.context.elementCount;
  if (fill(state.firstObject, count, -1) != kOk || fill(state.ownMatrix, count, Matrix{}) != kOk ||
      fill(state.childMatrix, count, Matrix{}) != kOk || fill(state.subtreeEnd, count, 0) != kOk) {
    return kNoMemory;
  }
  // Children come after their parents, so one backward pass settles every
  // subtree's end before its parent takes it.
  for (std::int32_t i = count - 1; i >= 0; --i) {
    // With parents -1, 0, 1, 0 for entries 0 to 3, entry 3 gives itself and entry 0 the end 4, and
    // entry 2 gives itself and entry 1 the end 3; so entry 1 spans only entry 2.
    state.subtreeEnd[i] = std::max(state.subtreeEnd[i], i + 1);
    const std::int32_t parent = state.context.elements[i].parent;
    if (parent >= 0) state.subtreeEnd[parent] = std::max(state.subtreeEnd[parent], state.subtreeEnd[i]);
  }
  return kOk;
}

// The parent's childMatrix must be final by now. The parent's matrix stays on the left of the
// product, as the order of factors matters.
void computeEntryMatrix(ConverterState& state, std::int32_t element) noexcept {
  const svgread::SvgElementEntry& entry = state.context.elements[element];
  Matrix matrix = entry.parent >= 0 ? state.childMatrix[entry.parent] : Matrix::identity();
  if (const svgread::SvgTransformList* own = entry.record.transform()) matrix = matrix * Matrix::fromTransformList(*own);
  state.ownMatrix[element] = matrix;
  state.childMatrix[element] = matrix;
}

}  // namespace svgfilter::convert

// The per-entry tables of a conversion, sized to the element table once at
// the start: first objects, matrices and subtree ends.
#pragma once

#include <cstdint>

#include "convert/converter_state.h"

namespace svgfilter::convert {

// kOk or kNoMemory.
std::int32_t prepareEntryTables(ConverterState& state) noexcept;

// The entry's matrix: the matrix its parent hands down times its own
// transform list; it is also what it hands down, until a nested viewport
// changes that. Entries are visited in index order, parents first.
void computeEntryMatrix(ConverterState& state, std::int32_t element) noexcept;

}  // namespace svgfilter::convert

// Groups: every object converted while a g is open goes into the current
// kernel group; when a g ends (the first entry outside it, or the end of the
// table) a group instance of that kernel group is placed at top level and a
// new kernel group is begun. The objects are already mapped by their
// matrices, so instances carry the identity transform.
#pragma once

#include <cstdint>

#include "convert/converter_state.h"

namespace svgfilter::convert {

// The first kernel group. kOk or the kernel's failure.
std::int32_t beginGroups(ConverterState& state) noexcept;

// Opens the g element at `element`. kOk or kNoMemory.
std::int32_t openGroup(ConverterState& state, std::int32_t element) noexcept;

// Closes, innermost first, every open g that does not contain `element`
// (every one when `element` is -1), leaving the outermost `keep` open (an
// expansion of use closes only the groups it opened). kOk or the kernel's
// failure.
std::int32_t closeGroupsOutside(ConverterState& state, std::int32_t element, std::int32_t keep = 0) noexcept;

}  // namespace svgfilter::convert

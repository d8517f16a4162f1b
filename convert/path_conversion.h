// The path element: its segments become one poly-draw object of moves,
// lines and cubic curves, mapped by the entry's matrix.
#pragma once

#include <cstdint>

#include "convert/converter_state.h"

namespace svgfilter::convert {

// A filled path is closed at its end and drawn with the solid fill colour,
// unless its fill is a usable linear gradient (kept as the kernel's
// two-colour gradient brush) or one of the hatch patterns (kept hatched).
std::int32_t convertPath(ConverterState& state, std::int32_t element) noexcept;

}  // namespace svgfilter::convert

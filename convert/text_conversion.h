// The conversion of a text element: its runs (text, tspan and tref), each
// with its owner's paint and clip steps, become kernel text objects placed
// one after the other from a running text position.
#pragma once

#include <cstdint>

#include "convert/converter_state.h"

namespace svgfilter::convert {

// Converts a rendered text entry; a text that is not rendered is passed
// over (the walk does not even paint it). A run whose paint, clip or
// objects fail is abandoned and the next is converted; the result is the
// last run's, except that running out of memory in any run is reported as
// kNoMemory. kOk for a text without content.
std::int32_t convertText(ConverterState& state, std::int32_t element) noexcept;

}  // namespace svgfilter::convert

// The svg element. The outermost one sets the drawing's extents from its
// view box (or its width and height), the viewport numbers that percentages
// refer to, and an invisible frame; a nested one maps its content into its
// own viewport. Each adds and selects a layer named "0".
#pragma once

#include <cstdint>

#include "convert/converter_state.h"

namespace svgfilter::convert {

std::int32_t convertSvg(ConverterState& state, std::int32_t element) noexcept;

}  // namespace svgfilter::convert

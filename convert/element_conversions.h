// The conversion of each element type the walk draws, and what runs before
// it: the paint step (the element's presentation block into pens and
// brushes) and the clip step.
#pragma once

#include <array>
#include <cstdint>

#include "convert/converter_state.h"
#include "svgread/element_types.h"

namespace svgfilter::convert {

using ElementConversion = std::int32_t (*)(ConverterState& state, std::int32_t element) noexcept;

struct ConversionRule {
  ElementConversion convert = nullptr;  // null: the element produces nothing itself
  bool paints = false;                  // the paint step runs first
  bool clips = false;                   // and the clip step, when the block names a clip path
};

using ConversionTable = std::array<ConversionRule, svgread::kSvgElementTypeCount>;

// The rules by element type.
const ConversionTable& elementConversions() noexcept;

}  // namespace svgfilter::convert

// Pen and brush descriptions in the manner of the Windows graphics device
// interface (LOGPEN, LOGBRUSH).
#pragma once

#include <cstdint>

#include "platform/vector_kernel/records.h"

namespace svgfilter::vector {

struct PenDescription {
  std::uint32_t style;   // PenStyle with its cap and join bits
  std::int32_t width;    // drawing units
  std::uint32_t colour;  // 0x00BBGGRR
};

struct BrushDescription {
  std::uint32_t style;   // BrushStyle
  std::uint32_t colour;  // 0x00BBGGRR; the start colour of a gradient brush
  std::int32_t hatch;    // HatchIndex; the end colour of a gradient brush
};

// kOk, or kMissing for a record whose size field is not its sizeof.
std::int32_t describePen(const PenRecord& pen, PenDescription& description) noexcept;
std::int32_t describeBrush(const BrushRecord& brush, BrushDescription& description) noexcept;

}  // namespace svgfilter::vector

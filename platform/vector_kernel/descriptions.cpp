/*
 * Copies the style, colour and remaining fields of pen and brush records into descriptions. A
 * record with the wrong size field is refused before the output is touched, so the caller's
 * description then keeps its contents.
 */
#include "platform/vector_kernel/descriptions.h"

#include "svgfilter/result_codes.h"

namespace svgfilter::vector {

std::int32_t describePen(const PenRecord& pen, PenDescription& description) noexcept {
  if (pen.size != sizeof(PenRecord)) return kMissing;
  description = PenDescription{static_cast<std::uint32_t>(pen.style), pen.width, pen.colour};
  return kOk;
}

std::int32_t describeBrush(const BrushRecord& brush, BrushDescription& description) noexcept {
  if (brush.size != sizeof(BrushRecord)) return kMissing;
  description = BrushDescription{static_cast<std::uint32_t>(brush.style), brush.colour, brush.hatch};
  return kOk;
}

}  // namespace svgfilter::vector

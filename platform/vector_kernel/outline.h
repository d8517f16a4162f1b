// Outlines of objects as PolyDraw lists.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/records.h"

namespace svgfilter::vector {

// A PolyDraw list: `count` points and as many type bytes (kMoveToType,
// kLineToType, kBezierToType, with kCloseFigureType on the last point of a
// closed figure), allocated by the kernel.
struct PolyDrawList {
  std::int32_t count;
  KernelPoint* points;
  std::uint8_t* types;
};

// The outline of an object record (as getObjectData returns it), in the
// record's kernel coordinates:
//   line          move, line (open)
//   rectangle     the corners c1, (c2x, c1y), c2, (c1x, c2y) and c1 again, closed
//   polyline      its points (open); polygon its points, closed
//   ellipse, circle  four cubic Béziers from the rightmost point, counter-clockwise, closed
//   poly-draw     its own list
// Other kinds have no outline (kMissing). `outline` receives a list that
// releaseOutline frees (an empty list for a record without points); kNoMemory
// leaves it empty.
std::int32_t getOutline(const void* record, PolyDrawList& outline) noexcept;
void releaseOutline(PolyDrawList& outline) noexcept;

}  // namespace svgfilter::vector

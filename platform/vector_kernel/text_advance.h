// Where text continues after a text object.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/records.h"
#include "platform/vector_kernel/vector_handle.h"

namespace svgfilter::vector {

// A point in document coordinates (y down).
struct DocumentPoint {
  double x;
  double y;
};

// For the text object `object`: its string is shaped with its font at its
// size, giving the advance a (in drawing units). With the object at (x, y)
// in document coordinates and f = 1 for start, 1/2 for middle and 0 for end
// alignment, `vertical` becomes (x, y + a f), where text continues in
// vertical writing, and `horizontal` (x + a f, y), where it continues in
// horizontal writing. kMissing for an object that is not text.
std::int32_t textAdvance(VectorHandle& handle, const ObjectDescriptor& object, DocumentPoint& vertical,
                         DocumentPoint& horizontal) noexcept;

}  // namespace svgfilter::vector

/*
 * Adapts the shared paint-order walk to a plain callback: each step's index and depth become a
 * descriptor, and the callback's own result decides whether the walk goes on.
 */
#include "platform/vector_kernel/enumerate.h"

#include "platform/vector_kernel/drawing_model.h"

namespace svgfilter::vector {

std::int32_t enumerateObjects(VectorHandle& handle, EnumerateCallback callback, void* userData,
                              std::int32_t options) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr || callback == nullptr || options != 0) return kMissing;
  return walkPaintOrder(*drawing, false, [&](const PaintStep& step) {
    return callback(handle, describeObject(*drawing, step.index, step.depth), userData);
  });
}

}  // namespace svgfilter::vector

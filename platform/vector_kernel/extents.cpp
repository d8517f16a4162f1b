// Extents, the finishing steps, size computation and the view.
#include <cmath>
#include <limits>

#include "platform/vector_kernel/drawing_model.h"
#include "platform/vector_kernel/object_bounds.h"
#include "platform/vector_kernel/text_layout.h"

namespace svgfilter::vector {
namespace {

KernelPoint pointOf(double x, double y) { return KernelPoint{x, y, 0, 0}; }

// Extents that were set win, even when reversed; otherwise the painted bounds are computed anew on
// each call, which may lay out text.
Box extentsOf(Drawing& drawing) { return drawing.extentsSet ? drawing.extents : paintedBounds(drawing); }

// A pixel count from a length in drawing units, at least 1.
std::int32_t pixelsOf(double length) {
  if (!(length >= 1)) return 1;  // also for not-a-number
  // Clamped before the cast, since 2147483647 and above, infinity included, would not fit the
  // result.
  if (length >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::lround(length));
}

}  // namespace

std::int32_t setExtents(VectorHandle& handle, const KernelPoint* minimum, const KernelPoint* maximum) noexcept {
  Drawing* drawing = drawingOf(handle);
  // Both corners or neither: one null pointer alone is refused, two ask for the painted bounds.
  if (drawing == nullptr || (minimum == nullptr) != (maximum == nullptr)) return kMissing;
  Box extents;
  if (minimum == nullptr) {
    extents = paintedBounds(*drawing);
    // An empty box holds its minimum at plus infinity and its maximum at minus infinity; stored
    // like that, finishExtents would swap it into an infinite box.
    if (extents.empty()) extents = Box{0, 0, 0, 0};
  } else {
    // Taken as given, so a minimum may lie above its maximum until finishExtents runs.
    extents = Box{minimum->x, minimum->y, maximum->x, maximum->y};
  }
  drawing->extents = extents;
  drawing->extentsSet = true;
  return kOk;
}

std::int32_t getExtents(VectorHandle& handle, KernelPoint& minimum, KernelPoint& maximum) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr) return kMissing;
  Box extents = extentsOf(*drawing);
  // Only computed bounds are replaced by zeros; reversed extents that were set also count as empty
  // but are returned unchanged.
  if (extents.empty() && !drawing->extentsSet) extents = Box{0, 0, 0, 0};
  minimum = pointOf(extents.minX, extents.minY);
  maximum = pointOf(extents.maxX, extents.maxY);
  return kOk;
}

std::int32_t finishExtents(VectorHandle& handle, std::int32_t options) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr || options != 0) return kMissing;
  // This stores the painted bounds as set extents, so objects added later no longer change them.
  if (!drawing->extentsSet) return setExtents(handle, nullptr, nullptr);
  Box& extents = drawing->extents;
  if (extents.minX > extents.maxX) std::swap(extents.minX, extents.maxX);
  if (extents.minY > extents.maxY) std::swap(extents.minY, extents.maxY);
  return kOk;
}

std::int32_t finishDrawing(VectorHandle& handle, std::int32_t options) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr || options != 0) return kMissing;
  // A text for which no font is found (or no memory) is not painted.
  for (ObjectEntry& entry : drawing->objects) {
    // The result is dropped so that one text without a layout does not fail the whole call.
    if (entry.kind() == kTextKind) layoutText(*drawing, entry);
  }
  return kOk;
}

std::int32_t computeSize(VectorHandle& handle, std::int32_t sizingMode, std::int32_t& width,
                         std::int32_t& height) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr) return kMissing;
  const Box extents = extentsOf(*drawing);
  const double drawingWidth = extents.empty() ? 0 : extents.maxX - extents.minX;
  const double drawingHeight = extents.empty() ? 0 : extents.maxY - extents.minY;
  switch (sizingMode) {
    case kSizeFitAspect: {
      // Without a positive area on both sides there is no ratio to fit; width and height stay as
      // passed and the call still succeeds.
      if (!(drawingWidth > 0 && drawingHeight > 0) || width <= 0 || height <= 0) return kOk;
      const double aspect = drawingWidth / drawingHeight;
      // A 200 by 100 drawing has aspect 2: a 300 by 100 request is too wide and becomes 200 by
      // 100, while 100 by 100 becomes 100 by 50.
      if (double(width) / height > aspect) width = pixelsOf(height * aspect);
      else height = pixelsOf(width / aspect);
      return kOk;
    }
    case kSizeNatural:
      // An empty drawing has length 0 here and comes out as 1 by 1 through pixelsOf.
      width = pixelsOf(drawingWidth);
      height = pixelsOf(drawingHeight);
      return kOk;
    default:
      return kOk;
  }
}

std::int32_t updateView(VectorHandle& handle, std::int32_t mode) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr || mode != 0) return kMissing;
  drawing->viewOrigin = DevicePoint{};
  return kOk;
}

std::int32_t setViewOrigin(VectorHandle& handle, const DevicePoint& origin) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr) return kMissing;
  drawing->viewOrigin = origin;
  return kOk;
}

}  // namespace svgfilter::vector

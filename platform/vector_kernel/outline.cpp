/*
 * Copies an object's outline into newly allocated point and type arrays by tracing the record
 * twice, first to count and then to write. Both passes send the same moves, lines, curves and
 * closes to a sink, so the arrays fit the second pass exactly. The caller owns the result until
 * releaseOutline.
 */
#include "platform/vector_kernel/outline.h"

#include "platform/raster_kernel/memory.h"
#include "platform/vector_kernel/geometry.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::vector {
namespace {

// Counts the points of an outline, then fills the list in a second pass.
struct CountSink {
  std::int32_t count = 0;
  void moveTo(double, double) { ++count; }
  void lineTo(double, double) { ++count; }
  void curveTo(double, double, double, double, double, double) { count += 3; }
  void close() {}
};

// Writes without a bounds check, so each call here must add as many points as CountSink counts for
// it.
struct ListSink {
  PolyDrawList& list;
  void add(double x, double y, std::uint8_t type) {
    list.points[list.count] = KernelPoint{x, y, 0, 0};
    list.types[list.count] = type;
    ++list.count;
  }
  void moveTo(double x, double y) { add(x, y, kMoveToType); }
  void lineTo(double x, double y) { add(x, y, kLineToType); }
  void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    add(x1, y1, kBezierToType);
    add(x2, y2, kBezierToType);
    add(x3, y3, kBezierToType);
  }
  void close() {
    // Closing adds no point but flags the last one: a rectangle's fifth point becomes kLineToType
    // | kCloseFigureType.
    if (list.count > 0) list.types[list.count - 1] |= kCloseFigureType;
  }
};

}  // namespace

std::int32_t getOutline(const void* record, PolyDrawList& outline) noexcept {
  // Overwrites without freeing, so a list still held here must be released beforehand.
  outline = PolyDrawList{};
  if (record == nullptr) return kMissing;
  const auto& header = *static_cast<const ObjectHeader*>(record);
  CountSink counter;
  if (!traceOutline(header, counter)) return kMissing;
  if (counter.count == 0) return kOk;
  const auto count = static_cast<std::size_t>(counter.count);
  outline.points = static_cast<KernelPoint*>(raster::allocate(count * sizeof(KernelPoint)));
  outline.types = static_cast<std::uint8_t*>(raster::allocate(count));
  if (outline.points == nullptr || outline.types == nullptr) {
    releaseOutline(outline);
    return kNoMemory;
  }
  ListSink sink{outline};
  traceOutline(header, sink);
  return kOk;
}

void releaseOutline(PolyDrawList& outline) noexcept {
  raster::release(outline.points);
  raster::release(outline.types);
  outline = PolyDrawList{};
}

}  // namespace svgfilter::vector

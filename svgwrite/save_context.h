// The state of one save that every object's output shares: the drawing's
// extents, the scale from drawing units to document units, the writer and
// the count of embedded images.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/records.h"
#include "svgwrite/svg_writer.h"

namespace svgfilter::svgwrite {

// The save format that embeds raster images in the document; any other
// writes them as PNG files beside it.
inline constexpr std::int32_t kEmbedImagesFormat = 289;

// The longest side of the drawing in document units, unless the drawing is
// smaller (it is never enlarged).
inline constexpr double kLargestSide = 870.0;

struct SaveContext {
  vector::KernelPoint minPoint{};   // the drawing's extents as the kernel reports them
  vector::KernelPoint maxPoint{};
  double scale = 1.0;               // document units per drawing unit
  SVGWriter* writer = nullptr;
  std::int32_t saveFormat = 0;
  std::int32_t imageCounter = 0;    // embedded images written so far
};

// A point in document coordinates (y down).
struct DocumentPoint {
  double x;
  double y;
};

// 870 divided by the larger side of the extents, but at most 1; a drawing
// without size (or with extents the wrong way round) gets 1.
double saveScale(const vector::KernelPoint& minPoint, const vector::KernelPoint& maxPoint) noexcept;

// The drawing's y axis points up and the document's down: the top of the
// drawing maps to 0, and a drawing that reaches left of 0 is shifted so that
// its left edge maps to 0. Then both are scaled.
DocumentPoint mapPoint(const SaveContext& context, const vector::KernelPoint& point) noexcept;

}  // namespace svgfilter::svgwrite

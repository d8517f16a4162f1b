// Loading small SVG texts end to end (reading stage and converter) into a
// drawing, and reading the drawing's objects back, for the converter's tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vector_kernel/records.h"
#include "platform/vector_kernel/vector_handle.h"
#include "tests/support/image.h"

namespace svgfilter::convert::testing {

struct LoadedObject {
  vector::ObjectDescriptor descriptor;
  vector::AnyObjectRecord record;
  std::vector<vector::KernelPoint> points;  // of polylines, polygons and poly-draw paths
  std::vector<std::uint8_t> types;          // of poly-draw paths
};

class LoadedDrawing {
 public:
  // Loads `svg` (a whole document, or an svg element's content when it does
  // not begin with "<?xml") from a file named after the running test. With
  // `failAllocation` n > 0, the n-th allocation of the load fails.
  explicit LoadedDrawing(const std::string& svg, std::int64_t failAllocation = 0);
  ~LoadedDrawing();
  LoadedDrawing(const LoadedDrawing&) = delete;
  LoadedDrawing& operator=(const LoadedDrawing&) = delete;

  std::int32_t result() const { return result_; }
  // Every object in paint order.
  std::vector<LoadedObject> objects();
  // The objects of one kind, in paint order.
  std::vector<LoadedObject> objectsOfKind(std::int32_t kind);
  vector::KernelPoint minimum();
  vector::KernelPoint maximum();
  // The drawing painted into a white image of that size.
  svgfilter::testing::Image paint(std::int32_t width, std::int32_t height);
  vector::VectorHandle& handle() { return handle_; }

 private:
  vector::VectorHandle handle_{};
  std::int32_t result_ = 0;
};

}  // namespace svgfilter::convert::testing

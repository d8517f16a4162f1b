// The whole load of an SVG document into a drawing: the reading stage into
// an element table, then the converter, then the teardown of the table.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/vector_handle.h"

namespace svgfilter::convert {

struct LoadOptions {
  // The document's file name, whose folder external images are resolved
  // against; null when the caller has none (the open file's own path is
  // asked of the system then, see documentFolderOf).
  const char16_t* fileName = nullptr;
};

// Reads the open file from its current position (where "<?xml" begins) and
// converts it into the drawing, whose mode word is kDrawingCreateMode while
// the converter runs and is then put back. kOk or the first failure; the
// drawing may hold a partial conversion. Everything the load built is
// released before it returns.
std::int32_t loadDocument(std::int32_t file, vector::VectorHandle& drawing, const LoadOptions& options = {}) noexcept;

}  // namespace svgfilter::convert

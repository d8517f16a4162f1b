// The writer driver: saves a vector drawing as an SVG 1.0 document.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/vector_handle.h"

namespace svgfilter::svgwrite {

// Writes the drawing to `fileName` (a name without a directory separator is
// taken in the current directory), created or replaced. `saveFormat` 289
// embeds raster images; any other value writes them as PNG files into a
// folder beside the document. Once the output is open the document is
// completed and written even when an object fails; that failure is then the
// result. kOk, kMissing (no file name), kNoMemory, kOpenFailed, kWriteError,
// or the failure of the kernel or of an object's output.
std::int32_t saveDocument(vector::VectorHandle& drawing, const char16_t* fileName, std::int32_t saveFormat) noexcept;

}  // namespace svgfilter::svgwrite

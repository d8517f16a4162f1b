// The converter: walks the element table once, in index order, and creates
// the drawing's objects, then fixes the drawing's extents.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/vector_handle.h"
#include "svgread/load_context.h"

namespace svgfilter::convert {

// kOk, or the first failure of a conversion or of the kernel; the objects
// added before a failure stay in the drawing. Nothing throws out of it.
std::int32_t convertDocument(vector::VectorHandle& drawing, svgread::SvgLoadContext& context) noexcept;

}  // namespace svgfilter::convert

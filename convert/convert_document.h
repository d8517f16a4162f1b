// The converter: walks the element table once, in index order, and creates
// the drawing's objects, then fixes the drawing's extents.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/vector_kernel/vector_handle.h"
#include "svgread/load_context.h"

namespace svgfilter::convert {

struct ConverterState;

// kOk, or the first failure of a conversion or of the kernel; the objects
// added before a failure stay in the drawing. Nothing throws out of it.
// `documentFolder` (UTF-8) is the folder external images are resolved
// against; empty when it is not known, which leaves them all out.
std::int32_t convertDocument(vector::VectorHandle& drawing, svgread::SvgLoadContext& context,
                             std::string_view documentFolder = {}) noexcept;

// One entry by its type's rule: the paint step, the clip step, the
// conversion and the clip end, with the entry's matrices and the state's
// rendered flag as the caller set them. The walk and the expansion of use
// both draw through it. kOk or the first failure.
std::int32_t convertElement(ConverterState& state, std::int32_t element) noexcept;

}  // namespace svgfilter::convert

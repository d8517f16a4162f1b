// Rendering a drawing into a 24-bit bitmap of the requested size and
// handing it to the host's row callback.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/vector_handle.h"
#include "svgfilter/filter.h"

namespace svgfilter::entry {

// kOk or the first failure: kNoMemory for a bitmap beyond 32,767 pixels a
// side or 2^31 - 1 bytes (refused before allocating), or without memory or
// a device context; the kernel's failure; the row callback's result.
std::int32_t renderToHost(const LoadRequest& request, vector::VectorHandle& drawing) noexcept;

}  // namespace svgfilter::entry

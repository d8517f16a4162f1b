// Enumeration of a drawing's objects in paint order.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/records.h"
#include "platform/vector_kernel/vector_handle.h"

namespace svgfilter::vector {

// Called once per object; any result other than kOk stops the enumeration
// and becomes its result.
using EnumerateCallback = std::int32_t (*)(VectorHandle& handle, const ObjectDescriptor& object, void* userData);

// Reports every object in paint order: the layers in order, each layer's
// top-level objects in order, and after each group instance the objects of
// its group (recursively, with `depth` counting the instances). Hidden
// objects and clip outlines are reported too. `options` must be 0.
std::int32_t enumerateObjects(VectorHandle& handle, EnumerateCallback callback, void* userData,
                              std::int32_t options) noexcept;

}  // namespace svgfilter::vector

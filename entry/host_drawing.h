// The host's drawing handle is the vector kernel's: the public header keeps
// it opaque, the library sees its fields.
#pragma once

#include "platform/vector_kernel/vector_handle.h"
#include "svgfilter/filter.h"

namespace svgfilter::entry {

inline vector::VectorHandle* kernelHandle(::VectorHandle* drawing) noexcept {
  return reinterpret_cast<vector::VectorHandle*>(drawing);
}

inline ::VectorHandle* hostHandle(vector::VectorHandle* drawing) noexcept {
  return reinterpret_cast<::VectorHandle*>(drawing);
}

}  // namespace svgfilter::entry

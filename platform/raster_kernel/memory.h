// The raster kernel's allocator: the memory of objects handed to the host (a
// prepared drawing, a drawing the library creates) and of kernel records.
#pragma once

#include <cstddef>

namespace svgfilter::raster {

// Zero-filled bytes, or null when memory runs out.
void* allocate(std::size_t bytes) noexcept;
// Resizes, keeping the contents (growth is not zero-filled); null on failure,
// the old block then untouched. A null pointer allocates.
void* reallocate(void* block, std::size_t bytes) noexcept;
void release(void* block) noexcept;

}  // namespace svgfilter::raster

/*
 * Wraps the C heap, with allocationPermitted able to refuse any new or resized block.
 */
#include "platform/raster_kernel/memory.h"

#include <cstdlib>

#include "platform/win32/allocation_hook.h"

namespace svgfilter::raster {

void* allocate(std::size_t bytes) noexcept {
  if (!platform::allocationPermitted()) return nullptr;
  // calloc may return null for 0 bytes, which callers would take for failure.
  return std::calloc(bytes == 0 ? 1 : bytes, 1);
}

void* reallocate(void* block, std::size_t bytes) noexcept {
  if (!platform::allocationPermitted()) return nullptr;
  return std::realloc(block, bytes == 0 ? 1 : bytes);
}

void release(void* block) noexcept { std::free(block); }

}  // namespace svgfilter::raster

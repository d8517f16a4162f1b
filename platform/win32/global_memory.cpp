#include "platform/win32/global_memory.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/win32/allocation_hook.h"

namespace svgfilter::win32 {

// The handle is a small descriptor of its own, so the bytes can move while
// the handle that records hold stays the same.
struct GlobalBlock {
  void* bytes;
  std::size_t size;
  int lockCount;
};

GlobalHandle globalAlloc(std::size_t bytes) noexcept {
  if (!platform::allocationPermitted()) return nullptr;
  auto* block = static_cast<GlobalBlock*>(std::malloc(sizeof(GlobalBlock)));
  if (block == nullptr) return nullptr;
  // calloc(0) may return null; one byte keeps "allocated" distinct from "failed".
  block->bytes = std::calloc(bytes == 0 ? 1 : bytes, 1);
  if (block->bytes == nullptr) {
    std::free(block);
    return nullptr;
  }
  block->size = bytes;
  block->lockCount = 0;
  return block;
}

void* globalLock(GlobalHandle block) noexcept {
  if (block == nullptr) return nullptr;
  ++block->lockCount;
  return block->bytes;
}

void globalUnlock(GlobalHandle block) noexcept {
  if (block != nullptr && block->lockCount > 0) --block->lockCount;
}

GlobalHandle globalReAlloc(GlobalHandle block, std::size_t bytes) noexcept {
  if (block == nullptr || block->lockCount != 0) return nullptr;
  if (!platform::allocationPermitted()) return nullptr;
  void* moved = std::realloc(block->bytes, bytes == 0 ? 1 : bytes);
  if (moved == nullptr) return nullptr;
  if (bytes > block->size) {
    std::memset(static_cast<unsigned char*>(moved) + block->size, 0, bytes - block->size);
  }
  block->bytes = moved;
  block->size = bytes;
  return block;
}

std::size_t globalSize(GlobalHandle block) noexcept { return block == nullptr ? 0 : block->size; }

void globalFree(GlobalHandle block) noexcept {
  if (block == nullptr) return;
  std::free(block->bytes);
  std::free(block);
}

}  // namespace svgfilter::win32

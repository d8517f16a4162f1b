// Movable global memory: blocks addressed by a handle that stays valid while
// the block's bytes move on reallocation. Every block is zero-filled when it is
// allocated, and the part a reallocation adds is zero-filled too.
#pragma once

#include <cstddef>

namespace svgfilter::win32 {

struct GlobalBlock;
using GlobalHandle = GlobalBlock*;

// A zero-filled block of `bytes` bytes, or null when memory runs out.
GlobalHandle globalAlloc(std::size_t bytes) noexcept;
// The block's bytes; every lock must be matched by an unlock.
void* globalLock(GlobalHandle block) noexcept;
void globalUnlock(GlobalHandle block) noexcept;
// Resizes an unlocked block, keeping its contents and zero-filling growth.
// Returns the same handle, or null (the block unchanged) when memory runs out
// or the block is locked.
GlobalHandle globalReAlloc(GlobalHandle block, std::size_t bytes) noexcept;
std::size_t globalSize(GlobalHandle block) noexcept;
// Frees the block; null is ignored.
void globalFree(GlobalHandle block) noexcept;

}  // namespace svgfilter::win32

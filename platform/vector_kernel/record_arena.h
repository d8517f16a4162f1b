// RecordArena: the bump allocator that holds the copies of object records
// and their arrays. Everything lives until the arena is destroyed, which
// frees it all at once; nothing is freed piecemeal.
#pragma once

#include <cstddef>

namespace svgfilter::vector {

class RecordArena {
 public:
  RecordArena() noexcept = default;
  ~RecordArena();
  RecordArena(const RecordArena&) = delete;
  RecordArena& operator=(const RecordArena&) = delete;

  // Zero-filled bytes aligned to 8, or null when memory runs out.
  void* allocate(std::size_t bytes) noexcept;
  // A copy of `bytes` bytes of `source` (null for a null source).
  void* copy(const void* source, std::size_t bytes) noexcept;

 private:
  struct Chunk;
  Chunk* chunks_ = nullptr;
};

}  // namespace svgfilter::vector

#include "platform/vector_kernel/record_arena.h"

#include <cstring>
#include <limits>

#include "platform/raster_kernel/memory.h"

namespace svgfilter::vector {

// A chunk's `capacity` bytes follow its header.
struct alignas(8) RecordArena::Chunk {
  Chunk* next;
  std::size_t used;
  std::size_t capacity;

  unsigned char* bytes() noexcept { return reinterpret_cast<unsigned char*>(this + 1); }
};

namespace {

// Most records are a few hundred bytes: one allocation serves hundreds.
constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr std::size_t kAlignment = 8;

}  // namespace

RecordArena::~RecordArena() {
  while (chunks_ != nullptr) {
    Chunk* next = chunks_->next;
    raster::release(chunks_);
    chunks_ = next;
  }
}

void* RecordArena::allocate(std::size_t bytes) noexcept {
  const std::size_t header = sizeof(Chunk);
  if (bytes > std::numeric_limits<std::size_t>::max() - header - kAlignment) return nullptr;
  const std::size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
  if (chunks_ == nullptr || chunks_->capacity - chunks_->used < rounded) {
    const std::size_t capacity = rounded > kChunkBytes ? rounded : kChunkBytes;
    auto* chunk = static_cast<Chunk*>(raster::allocate(header + capacity));
    if (chunk == nullptr) return nullptr;
    chunk->used = 0;
    chunk->capacity = capacity;
    // A chunk made for one large block goes behind the current one, so the
    // current chunk's free room stays in use.
    if (chunks_ != nullptr && capacity > kChunkBytes) {
      chunk->next = chunks_->next;
      chunks_->next = chunk;
      chunk->used = rounded;
      return chunk->bytes();
    }
    chunk->next = chunks_;
    chunks_ = chunk;
  }
  void* block = chunks_->bytes() + chunks_->used;
  chunks_->used += rounded;
  return block;
}

void* RecordArena::copy(const void* source, std::size_t bytes) noexcept {
  if (source == nullptr) return nullptr;
  void* block = allocate(bytes);
  if (block != nullptr && bytes > 0) std::memcpy(block, source, bytes);
  return block;
}

}  // namespace svgfilter::vector

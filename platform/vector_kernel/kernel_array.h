// KernelArray<T>: the kernel's own growable array of plain items on
// raster-kernel memory. Growth doubles the capacity (at least 16 items) and
// keeps the contents; a failed growth leaves the array as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/raster_kernel/memory.h"
#include "platform/win32/relocatable.h"

namespace svgfilter::vector {

// Growth moves items as raw bytes, running no move constructor or destructor, hence the constraint
// on T. The array declares the same trait itself, so that types holding one, such as Layer, can be
// items too.
template <TriviallyRelocatable T>
class KernelArray {
 public:
  using TriviallyRelocatable = void;

  KernelArray() noexcept = default;
  ~KernelArray() { clear(); }
  // The source becomes an empty array, so its destructor does not free the items taken over.
  KernelArray(KernelArray&& other) noexcept
      : items_(std::exchange(other.items_, nullptr)),
        count_(std::exchange(other.count_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  KernelArray& operator=(KernelArray&& other) noexcept {
    // A self-assignment would otherwise free the items before taking them.
    if (this != &other) {
      clear();
      items_ = std::exchange(other.items_, nullptr);
      count_ = std::exchange(other.count_, 0);
      capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
  }
  KernelArray(const KernelArray&) = delete;
  KernelArray& operator=(const KernelArray&) = delete;

  // Appends `value`; false (and nothing changed) when memory runs out.
  bool append(T&& value) noexcept {
    // The value must not be an item of this array, because growth may move the items before it is
    // read; the copying overload takes its copy first.
    if (count_ == capacity_ && !grow()) return false;
    ::new (static_cast<void*>(items_ + count_)) T(std::move(value));
    ++count_;
    return true;
  }
  bool append(const T& value) noexcept requires std::is_trivially_copyable_v<T> {
    T copy = value;
    return append(std::move(copy));
  }

  void removeLast() noexcept {
    if (count_ > 0) items_[--count_].~T();
  }

  // Gives the memory back as well, so the next append starts again at 16 items.
  void clear() noexcept {
    for (std::int32_t i = 0; i < count_; ++i) items_[i].~T();
    raster::release(items_);
    items_ = nullptr;
    count_ = 0;
    capacity_ = 0;
  }

  std::int32_t count() const noexcept { return count_; }
  // The 64-bit parameter lets callers pass an id minus 1 without overflow, even for the smallest
  // id.
  bool contains(std::int64_t index) const noexcept { return index >= 0 && index < count_; }
  T& operator[](std::int32_t index) noexcept { return items_[index]; }
  const T& operator[](std::int32_t index) const noexcept { return items_[index]; }
  T& back() noexcept { return items_[count_ - 1]; }
  T* begin() noexcept { return items_; }
  T* end() noexcept { return items_ + count_; }
  const T* begin() const noexcept { return items_; }
  const T* end() const noexcept { return items_ + count_; }

 private:
  bool grow() noexcept {
    // Capacities run 16, 32, 64 and so on up to 2^30; the next doubling exceeds 32 bits and is
    // refused.
    const std::int64_t wanted = capacity_ == 0 ? 16 : std::int64_t{capacity_} * 2;
    if (wanted > std::numeric_limits<std::int32_t>::max() ||
        static_cast<std::uint64_t>(wanted) > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
      return false;
    }
    void* grown = raster::reallocate(items_, static_cast<std::size_t>(wanted) * sizeof(T));
    // items_ is replaced only after success, so the old block stays owned when memory runs out.
    if (grown == nullptr) return false;
    items_ = static_cast<T*>(grown);
    capacity_ = static_cast<std::int32_t>(wanted);
    return true;
  }

  // The first count_ items are constructed; the room from there to capacity_ is raw memory.
  T* items_ = nullptr;
  std::int32_t count_ = 0;
  std::int32_t capacity_ = 0;
};

}  // namespace svgfilter::vector

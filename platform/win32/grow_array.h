// GrowArray<T>: a count, a capacity and a block of movable global memory.
// The first allocation holds `initialCapacity` elements and each growth adds
// `step` more (the element table uses 10 then +20, child indexes 5 then +10,
// ...), or a quarter of the capacity once that is larger, so that a large
// array is copied a bounded number of times in all instead of once per step.
// Growth keeps the contents and zero-fills the new part; a failed growth
// leaves the array exactly as it was and reports kNoMemory (-1).
//
// Elements are relocated by their bytes when the block moves (see
// relocatable.h), and new slots start as value-initialised elements, which
// for the plain records kept here are all zeros.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <utility>

#include "platform/win32/global_memory.h"
#include "platform/win32/relocatable.h"
#include "svgfilter/result_codes.h"

namespace svgfilter {

template <TriviallyRelocatable T>
class GrowArray {
 public:
  // The array holds no pointer into itself, so arrays may sit in arrays.
  using TriviallyRelocatable = void;

  constexpr GrowArray(std::int32_t initialCapacity, std::int32_t step) noexcept
      : initialCapacity_(initialCapacity), step_(step) {}
  ~GrowArray() { release(); }

  GrowArray(GrowArray&& other) noexcept { takeFrom(other); }
  GrowArray& operator=(GrowArray&& other) noexcept {
    if (this != &other) {
      release();
      takeFrom(other);
    }
    return *this;
  }
  GrowArray(const GrowArray&) = delete;
  GrowArray& operator=(const GrowArray&) = delete;

  // Makes room for one more element: the first allocation the first time,
  // one growth step when the array is full. kOk or kNoMemory.
  std::int32_t reserveOne() noexcept {
    if (count_ < capacity_) return kOk;
    return growBy(capacity_ == 0 ? initialCapacity_ : nextStep());
  }

  // Grows, in one reallocation, to the capacity that growing step by step
  // would reach first with at least `wanted` elements.
  std::int32_t reserve(std::int32_t wanted) noexcept {
    if (wanted <= capacity_) return kOk;
    std::int64_t capacity = capacity_ == 0 ? initialCapacity_ : capacity_;
    while (capacity < wanted) capacity += stepAt(capacity);
    if (capacity > std::numeric_limits<std::int32_t>::max()) return kNoMemory;
    return growBy(static_cast<std::int32_t>(capacity - capacity_));
  }

  // Appends a value-initialised element and returns it, or null when the
  // array cannot grow.
  T* appendSlot() noexcept {
    if (reserveOne() != kOk) return nullptr;
    T* slot = ::new (static_cast<void*>(items_ + count_)) T();
    ++count_;
    return slot;
  }

  std::int32_t append(T value) noexcept {
    if (reserveOne() != kOk) return kNoMemory;
    ::new (static_cast<void*>(items_ + count_)) T(std::move(value));
    ++count_;
    return kOk;
  }

  // Destroys the last element; the slot returns to zeros.
  void removeLast() noexcept {
    if (count_ == 0) return;
    --count_;
    destroyRange(count_, count_ + 1);
  }

  // Destroys every element and frees the block.
  void release() noexcept {
    destroyRange(0, count_);
    if (block_ != nullptr) {
      win32::globalUnlock(block_);
      win32::globalFree(block_);
    }
    block_ = nullptr;
    items_ = nullptr;
    count_ = 0;
    capacity_ = 0;
  }

  std::int32_t count() const noexcept { return count_; }
  std::int32_t capacity() const noexcept { return capacity_; }
  bool empty() const noexcept { return count_ == 0; }
  T* data() noexcept { return items_; }
  const T* data() const noexcept { return items_; }
  T& operator[](std::int32_t index) noexcept { return items_[index]; }
  const T& operator[](std::int32_t index) const noexcept { return items_[index]; }
  T& back() noexcept { return items_[count_ - 1]; }
  std::span<T> items() noexcept { return {items_, static_cast<std::size_t>(count_)}; }
  std::span<const T> items() const noexcept { return {items_, static_cast<std::size_t>(count_)}; }
  T* begin() noexcept { return items_; }
  T* end() noexcept { return items_ + count_; }
  const T* begin() const noexcept { return items_; }
  const T* end() const noexcept { return items_ + count_; }

 private:
  // The growth from `capacity`: the step, or a quarter of the capacity when
  // that is more.
  std::int64_t stepAt(std::int64_t capacity) const noexcept {
    return std::max<std::int64_t>(step_, capacity / 4);
  }
  std::int32_t nextStep() const noexcept {
    const std::int64_t step = stepAt(capacity_);
    return step > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                           : static_cast<std::int32_t>(step);
  }

  std::int32_t growBy(std::int32_t extra) noexcept {
    if (extra <= 0) return kNoMemory;
    const std::int64_t wanted = std::int64_t{capacity_} + extra;
    if (wanted > std::numeric_limits<std::int32_t>::max() ||
        static_cast<std::uint64_t>(wanted) > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
      return kNoMemory;
    }
    const std::size_t bytes = static_cast<std::size_t>(wanted) * sizeof(T);
    if (block_ == nullptr) {
      block_ = win32::globalAlloc(bytes);
      if (block_ == nullptr) return kNoMemory;
    } else {
      win32::globalUnlock(block_);
      const bool grown = win32::globalReAlloc(block_, bytes) != nullptr;
      if (!grown) {
        items_ = static_cast<T*>(win32::globalLock(block_));
        return kNoMemory;
      }
    }
    items_ = static_cast<T*>(win32::globalLock(block_));
    capacity_ = static_cast<std::int32_t>(wanted);
    return kOk;
  }

  void destroyRange(std::int32_t from, std::int32_t to) noexcept {
    for (std::int32_t i = from; i < to; ++i) {
      items_[i].~T();
      std::memset(static_cast<void*>(items_ + i), 0, sizeof(T));
    }
  }

  void takeFrom(GrowArray& other) noexcept {
    initialCapacity_ = other.initialCapacity_;
    step_ = other.step_;
    block_ = std::exchange(other.block_, nullptr);
    items_ = std::exchange(other.items_, nullptr);
    count_ = std::exchange(other.count_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
  }

  std::int32_t initialCapacity_ = 1;
  std::int32_t step_ = 1;
  win32::GlobalHandle block_ = nullptr;
  T* items_ = nullptr;
  std::int32_t count_ = 0;
  std::int32_t capacity_ = 0;
};

}  // namespace svgfilter

// The ordered lists of owned nodes (children, attributes). One item lives in
// the list itself, so an attribute's single Text child or an element's single
// child costs no allocation of its own; the list is 16 bytes against
// std::vector's 24. Items are read as plain pointers; the list owns them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace XmlReader {

template <class Item>
class OwnedList {
 public:
  using const_iterator = Item* const*;

  OwnedList() noexcept = default;
  OwnedList(const OwnedList&) = delete;
  OwnedList& operator=(const OwnedList&) = delete;
  OwnedList(OwnedList&& other) noexcept
      : items_(other.items_), size_(std::exchange(other.size_, 0)), capacity_(std::exchange(other.capacity_, 1)) {}
  OwnedList& operator=(OwnedList&&) = delete;
  ~OwnedList() {
    while (size_ != 0) pop_back();
    if (capacity_ > 1) delete[] items_.heap;
  }

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  const_iterator begin() const noexcept { return data(); }
  const_iterator end() const noexcept { return data() + size_; }
  Item* operator[](std::size_t index) const noexcept { return data()[index]; }
  Item* front() const noexcept { return data()[0]; }
  Item* back() const noexcept { return data()[size_ - 1]; }

  // Makes room for capacity items in all; never shrinks.
  void reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    if (capacity > std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
    Item** grown = new Item*[capacity];
    std::copy(data(), data() + size_, grown);
    if (capacity_ > 1) delete[] items_.heap;
    items_.heap = grown;
    capacity_ = static_cast<std::uint32_t>(capacity);
  }
  // Takes ownership of item and adds it at the end.
  void push_back(std::unique_ptr<Item> item) {
    if (size_ == capacity_) reserve(std::size_t{capacity_} * 2 + 2);
    data()[size_++] = item.release();
  }
  // Hands the last item back.
  std::unique_ptr<Item> pop_back() noexcept { return std::unique_ptr<Item>(data()[--size_]); }
  void reverse() noexcept { std::reverse(data(), data() + size_); }
  // Moves every item of other to the end, in order, allocating once; other
  // keeps its room for reuse.
  void splice(OwnedList& other) {
    reserve(std::size_t{size_} + other.size_);
    std::copy(other.data(), other.data() + other.size_, data() + size_);
    size_ += std::exchange(other.size_, 0);
  }

 private:
  Item** data() noexcept { return capacity_ == 1 ? &items_.single : items_.heap; }
  Item* const* data() const noexcept { return capacity_ == 1 ? &items_.single : items_.heap; }

  // Which member holds the items follows from capacity_.
  union Items {
    Item* single;
    Item** heap;
  } items_{nullptr};
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 1;
};

}  // namespace XmlReader

// The owned byte strings of the tree: names and values are written once, when
// the node is made, and only read afterwards. Sixteen bytes or fewer live in
// the object itself, so that most names and much text need no allocation of
// their own and a node stays small (24 bytes against std::string's 32).
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

namespace XmlReader {

class ByteString {
 public:
  ByteString() noexcept : size_(0) {}
  explicit ByteString(std::string_view bytes) : size_(bytes.size()) {
    char* target = storage_.inline_;
    if (size_ > kInlineCapacity) target = storage_.heap = new char[size_];
    if (size_ != 0) std::memcpy(target, bytes.data(), size_);
  }
  ByteString(const ByteString& other) : ByteString(other.view()) {}
  ByteString(ByteString&& other) noexcept : size_(std::exchange(other.size_, 0)), storage_(other.storage_) {}
  ByteString& operator=(ByteString other) noexcept {
    std::swap(size_, other.size_);
    std::swap(storage_, other.storage_);
    return *this;
  }
  ~ByteString() {
    if (size_ > kInlineCapacity) delete[] storage_.heap;
  }

  std::string_view view() const noexcept { return {size_ > kInlineCapacity ? storage_.heap : storage_.inline_, size_}; }
  operator std::string_view() const noexcept { return view(); }
  std::size_t size() const noexcept { return size_; }

 private:
  static constexpr std::size_t kInlineCapacity = 16;

  std::size_t size_;
  // Which member holds the bytes follows from size_.
  union Storage {
    char inline_[kInlineCapacity];
    char* heap;
  } storage_{};
};

}  // namespace XmlReader

/*
 * Keeps a byte string in a global memory block that stays locked while the string owns it, so the
 * cached text pointer can be read directly. Growing must unlock the block, resize it and fetch the
 * pointer again. The stored length leaves out the terminator.
 */
#include "platform/win32/byte_string.h"

#include <cstring>
#include <limits>
#include <utility>

#include "svgfilter/result_codes.h"

namespace svgfilter {

ByteString::ByteString(ByteString&& other) noexcept
    : block_(std::exchange(other.block_, nullptr)),
      text_(std::exchange(other.text_, nullptr)),
      length_(std::exchange(other.length_, 0)) {}

ByteString& ByteString::operator=(ByteString&& other) noexcept {
  if (this != &other) {
    reset();
    block_ = std::exchange(other.block_, nullptr);
    text_ = std::exchange(other.text_, nullptr);
    length_ = std::exchange(other.length_, 0);
  }
  return *this;
}

std::int32_t ByteString::assign(std::string_view text) noexcept {
  // Leaves room for the terminator within 32 bits: 2147483646 bytes is the longest text accepted.
  if (text.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return kNoMemory;
  win32::GlobalHandle block = win32::globalAlloc(text.size() + 1);
  if (block == nullptr) return kNoMemory;
  char* bytes = static_cast<char*>(win32::globalLock(block));
  if (!text.empty()) std::memcpy(bytes, text.data(), text.size());
  // The old block is released only after the copy, so `text` may be a view of this very string.
  reset();
  block_ = block;
  text_ = bytes;
  length_ = static_cast<std::int32_t>(text.size());
  return kOk;
}

std::int32_t ByteString::append(std::string_view text) noexcept {
  if (block_ == nullptr) return assign(text);
  const std::size_t total = static_cast<std::size_t>(length_) + text.size();
  if (total >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return kNoMemory;
  // globalReAlloc refuses a locked block. The lock is retaken even when growth fails, because
  // text_ must point at the kept contents.
  win32::globalUnlock(block_);
  const bool grown = win32::globalReAlloc(block_, total + 1) != nullptr;
  text_ = static_cast<char*>(win32::globalLock(block_));
  if (!grown) return kNoMemory;
  if (!text.empty()) std::memcpy(text_ + length_, text.data(), text.size());
  text_[total] = '\0';
  length_ = static_cast<std::int32_t>(total);
  return kOk;
}

std::int32_t ByteString::copyTo(ByteString& copy) const noexcept {
  if (block_ == nullptr) {
    copy.reset();
    return kOk;
  }
  return copy.assign(view());
}

void ByteString::reset() noexcept {
  if (block_ != nullptr) {
    win32::globalUnlock(block_);
    win32::globalFree(block_);
  }
  block_ = nullptr;
  text_ = nullptr;
  length_ = 0;
}

}  // namespace svgfilter

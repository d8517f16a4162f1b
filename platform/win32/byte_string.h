// An owned NUL-terminated byte string in movable global memory. A string that
// was never given a value is null (isNull), which records use to tell "not
// given" from "given but empty"; both read as "" through c_str and view.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win32/global_memory.h"

namespace svgfilter {

class ByteString {
 public:
  // Holds only a handle, so the growable arrays may move it by its bytes.
  using TriviallyRelocatable = void;

  ByteString() noexcept = default;
  ~ByteString() { reset(); }
  ByteString(ByteString&& other) noexcept;
  ByteString& operator=(ByteString&& other) noexcept;
  ByteString(const ByteString&) = delete;
  ByteString& operator=(const ByteString&) = delete;

  // Replaces the contents with a copy of `text`. kOk, or kNoMemory with the
  // old contents kept.
  std::int32_t assign(std::string_view text) noexcept;
  // Appends `text` (a null string becomes non-null). kOk or kNoMemory, the
  // old contents kept.
  std::int32_t append(std::string_view text) noexcept;
  // A deep copy into `copy`. kOk or kNoMemory.
  std::int32_t copyTo(ByteString& copy) const noexcept;
  void reset() noexcept;

  bool isNull() const noexcept { return block_ == nullptr; }
  const char* c_str() const noexcept { return block_ == nullptr ? "" : text_; }
  std::string_view view() const noexcept { return {c_str(), static_cast<std::size_t>(length_)}; }
  std::int32_t length() const noexcept { return length_; }
  bool empty() const noexcept { return length_ == 0; }

 private:
  win32::GlobalHandle block_ = nullptr;
  char* text_ = nullptr;
  std::int32_t length_ = 0;
};

}  // namespace svgfilter

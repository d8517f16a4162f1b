// The reader's cursor over the input bytes: reads a byte at a time with CR LF
// handling and line/column counting, steps back, matches literals, and takes
// runs of bytes of a class in one go. Line and column are where a
// ParsingException says the reader stood.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "xml/internal/byte_set.h"

namespace XmlReader::internal {

class Lexer {
 public:
  // Everything the cursor is, so that a tentative read can be undone exactly.
  struct Position {
    std::size_t offset;
    std::int64_t line;
    std::int64_t column;
    std::int64_t previousColumn;
  };

  Lexer(const char* data, std::size_t size) noexcept
      : data_(reinterpret_cast<const unsigned char*>(data)), size_(size) {}

  // The next byte, or 0 at the end (the offset then stays one past the end).
  // CR LF reads as one LF and a lone CR as LF. A NUL byte also reads as 0,
  // which every caller takes as the end of input.
  int Read() noexcept {
    if (offset_ >= size_) {
      offset_ = size_ + 1;
      return 0;
    }
    int byte = data_[offset_++];
    if (byte == '\r') {
      if (offset_ < size_ && data_[offset_] == '\n') ++offset_;
      byte = '\n';
    }
    previousColumn_ = column_;
    if (byte == '\n') {
      column_ = 0;
      ++line_;
    } else {
      ++column_;
    }
    return byte;
  }

  // Undoes the last Read: nothing once the end has been read; at the start,
  // back to line 1, column 1.
  void StepBack() noexcept;

  // Consumes literal if the input continues with it byte for byte (case
  // counts); otherwise consumes nothing. literal holds no NUL, CR or LF.
  bool Match(std::string_view literal) noexcept;

  // Consumes one or more of space, tab, CR, LF; false when there is none.
  bool SkipWhitespace() noexcept;

  // Consumes the next byte if set holds it and returns it; 0 otherwise.
  int TakeIf(const ByteSet& set) noexcept {
    if (offset_ >= size_ || !set.contains(data_[offset_])) return 0;
    const int byte = data_[offset_];
    Advance(1);
    return byte;
  }
  // Consumes the longest run of bytes that set holds; returns its length.
  std::size_t TakeWhile(const ByteSet& set) noexcept {
    const std::size_t begin = offset_;
    while (offset_ < size_ && set.contains(data_[offset_])) ++offset_;
    const std::size_t taken = offset_ - begin;
    if (taken != 0) {
      column_ += static_cast<std::int64_t>(taken);
      previousColumn_ = column_ - 1;
    }
    return taken;
  }

  // Whether the next Read returns 0.
  bool AtEnd() const noexcept { return offset_ >= size_ || data_[offset_] == 0; }

  // Offsets name byte ranges of the input: [from, to).
  std::size_t offset() const noexcept { return offset_; }
  std::string_view Slice(std::size_t from, std::size_t to) const noexcept {
    return {reinterpret_cast<const char*>(data_) + from, to - from};
  }

  Position Save() const noexcept { return {offset_, line_, column_, previousColumn_}; }
  void Restore(const Position& position) noexcept;

  // Clamped to 32 bits, the width a ParsingException reports.
  std::int32_t line() const noexcept;
  std::int32_t column() const noexcept;

 private:
  // Consumes count bytes known to hold no NUL, CR or LF.
  void Advance(std::size_t count) noexcept {
    offset_ += count;
    column_ += static_cast<std::int64_t>(count);
    previousColumn_ = column_ - 1;
  }

  const unsigned char* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
  // 64 bits so that no input size can overflow them.
  std::int64_t line_ = 1;
  std::int64_t column_ = 1;
  std::int64_t previousColumn_ = 1;
};

}  // namespace XmlReader::internal

/*
 * Moves the cursor back, past literals and white space, or to a saved position, keeping offset,
 * line and columns in step.
 */
#include "xml/internal/lexer.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "xml/whitespace.h"

namespace XmlReader::internal {
namespace {

std::int32_t Clamped(std::int64_t value) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void Lexer::StepBack() noexcept {
  if (offset_ > size_) return;
  if (offset_ == 0) {
    line_ = column_ = previousColumn_ = 1;
    return;
  }
  --offset_;
  const unsigned char stepped = data_[offset_];
  if (stepped == '\n' && offset_ > 0 && data_[offset_ - 1] == '\r') --offset_;
  // Read turned a lone CR into a line end as well, so both undo one.
  if (stepped == '\n' || stepped == '\r') --line_;
  column_ = previousColumn_;
}

bool Lexer::Match(std::string_view literal) noexcept {
  // The offset is tested first because size_ - offset_ is unsigned and would wrap once the end has
  // been read.
  if (offset_ > size_ || size_ - offset_ < literal.size() ||
      std::memcmp(data_ + offset_, literal.data(), literal.size()) != 0) {
    return false;
  }
  Advance(literal.size());
  return true;
}

bool Lexer::SkipWhitespace() noexcept {
  bool skipped = false;
  while (offset_ < size_ && IsWhitespace(data_[offset_])) {
    // Read rather than Advance, since line ends must be counted.
    Read();
    skipped = true;
  }
  return skipped;
}

void Lexer::Restore(const Position& position) noexcept {
  offset_ = position.offset;
  line_ = position.line;
  column_ = position.column;
  previousColumn_ = position.previousColumn;
}

std::int32_t Lexer::line() const noexcept { return Clamped(line_); }
std::int32_t Lexer::column() const noexcept { return Clamped(column_); }

}  // namespace XmlReader::internal

// Byte-level helpers shared by the value parsers. Attribute texts are plain
// bytes; white space means exactly space, tab, CR and LF, and letter case is
// compared for ASCII letters only.
#pragma once

#include <cstddef>
#include <string_view>

namespace svgfilter::svgread {

// The white space of attribute values.
inline constexpr std::string_view kWhiteSpace = " \t\r\n";
// Separators of number and length lists: white space and the comma.
inline constexpr std::string_view kListSeparators = " ,\t\r\n";

constexpr bool isWhiteSpace(char c) noexcept { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr char toLowerAscii(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text without leading white space.
constexpr std::string_view skipLeadingWhiteSpace(std::string_view text) noexcept {
  std::size_t start = 0;
  while (start < text.size() && isWhiteSpace(text[start])) ++start;
  return text.substr(start);
}

// The text without leading and trailing white space.
constexpr std::string_view trimView(std::string_view text) noexcept {
  text = skipLeadingWhiteSpace(text);
  std::size_t end = text.size();
  while (end > 0 && isWhiteSpace(text[end - 1])) --end;
  return text.substr(0, end);
}

constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (toLowerAscii(a[i]) != toLowerAscii(b[i])) return false;
  }
  return true;
}

constexpr bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) noexcept {
  return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Cuts a text into the runs between delimiter bytes, skipping empty runs:
//   TokenCursor tokens(text, kListSeparators);
//   for (std::string_view token; tokens.next(token);) ...
class TokenCursor {
 public:
  constexpr TokenCursor(std::string_view text, std::string_view delimiters) noexcept
      : text_(text), delimiters_(delimiters) {}

  // Sets `token` to the next non-empty run; false when none is left.
  constexpr bool next(std::string_view& token) noexcept {
    const std::size_t start = text_.find_first_not_of(delimiters_, position_);
    if (start == std::string_view::npos) {
      position_ = text_.size();
      return false;
    }
    std::size_t end = text_.find_first_of(delimiters_, start);
    if (end == std::string_view::npos) end = text_.size();
    token = text_.substr(start, end - start);
    position_ = end;
    return true;
  }

 private:
  std::string_view text_;
  std::string_view delimiters_;
  std::size_t position_ = 0;
};

}  // namespace svgfilter::svgread

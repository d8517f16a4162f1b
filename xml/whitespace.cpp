/*
 * Shortens strings in place, in linear passes that need no second buffer.
 */
#include "xml/whitespace.h"

#include <algorithm>

namespace XmlReader {
namespace {

bool IsWhitespaceChar(char byte) { return IsWhitespace(static_cast<unsigned char>(byte)); }

}  // namespace

void TrimWhitespace(std::string& text) {
  const auto last = std::find_if_not(text.rbegin(), text.rend(), IsWhitespaceChar);
  // base() is one past the last kept byte, or begin() if all is white space, which empties text.
  text.erase(last.base(), text.end());
  const auto first = std::find_if_not(text.begin(), text.end(), IsWhitespaceChar);
  text.erase(text.begin(), first);
}

void CollapseWhitespace(std::string& text) {
  // out never overtakes the read position, as each byte read writes at most one.
  auto out = text.begin();
  bool inRun = false;
  for (const char byte : text) {
    if (IsWhitespaceChar(byte)) {
      if (!inRun) *out++ = ' ';
      inRun = true;
    } else {
      *out++ = byte;
      inRun = false;
    }
  }
  text.erase(out, text.end());
}

void NormalizeWhitespace(std::string& text) {
  CollapseWhitespace(text);
  TrimWhitespace(text);
}

}  // namespace XmlReader

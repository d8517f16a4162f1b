// White-space helpers of the document tree. White space is exactly space,
// tab, CR and LF; each helper changes its byte string in place.
#pragma once

#include <string>

namespace XmlReader {

constexpr bool IsWhitespace(unsigned char byte) noexcept {
  return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

// Removes white space before the first and after the last other byte.
void TrimWhitespace(std::string& text);
// Replaces every maximal run of white space, even a run of one, by one space.
void CollapseWhitespace(std::string& text);
// CollapseWhitespace, then TrimWhitespace.
void NormalizeWhitespace(std::string& text);

}  // namespace XmlReader

// Constant tables of byte classes for the lexer's fast paths. A set never
// holds NUL, CR or LF: those always go through Lexer::Read, which counts
// lines and reads NUL as the end of input.
#pragma once

#include <array>
#include <string_view>

namespace XmlReader::internal {

class ByteSet {
 public:
  // The bytes for which member(byte) holds, less NUL, CR and LF.
  template <class Predicate>
  static constexpr ByteSet Where(Predicate member) {
    ByteSet set;
    for (int byte = 0; byte < 256; ++byte) {
      set.members_[byte] = byte != 0 && byte != '\r' && byte != '\n' && member(static_cast<unsigned char>(byte));
    }
    return set;
  }
  // Every byte except those of excluded (and NUL, CR, LF).
  static constexpr ByteSet AllExcept(std::string_view excluded) {
    return Where([excluded](unsigned char byte) { return excluded.find(static_cast<char>(byte)) == excluded.npos; });
  }
  // Exactly the bytes of members.
  static constexpr ByteSet Of(std::string_view members) {
    return Where([members](unsigned char byte) { return members.find(static_cast<char>(byte)) != members.npos; });
  }

  constexpr bool contains(unsigned char byte) const { return members_[byte]; }

 private:
  std::array<bool, 256> members_{};
};

constexpr bool IsAsciiLetter(unsigned char byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }
constexpr bool IsDecimalDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }
constexpr bool IsAsciiAlphanumeric(unsigned char byte) { return IsAsciiLetter(byte) || IsDecimalDigit(byte); }

// The first byte of a name: an ASCII letter, _ or :. Bytes from 0x80 up never
// start a name.
inline constexpr ByteSet kNameStart =
    ByteSet::Where([](unsigned char byte) { return IsAsciiLetter(byte) || byte == '_' || byte == ':'; });
// Further bytes of a name, and the bytes of a name token: ASCII letters and
// digits, . - _ :, 0xB7 and 0xC0-0xD6, 0xD8-0xF6, 0xF8-0xFF (the Latin-1
// reading of XML 1.0's NameChar), so UTF-8 continuation bytes end a name.
inline constexpr ByteSet kNameChar = ByteSet::Where([](unsigned char byte) {
  return IsAsciiAlphanumeric(byte) || byte == '.' || byte == '-' || byte == '_' || byte == ':' || byte == 0xB7 ||
         (byte >= 0xC0 && byte != 0xD7 && byte != 0xF7);
});

inline constexpr ByteSet kAsciiLetter = ByteSet::Where(IsAsciiLetter);
inline constexpr ByteSet kDecimalDigit = ByteSet::Where(IsDecimalDigit);
inline constexpr ByteSet kHexDigit = ByteSet::Where(
    [](unsigned char byte) { return IsDecimalDigit(byte) || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F'); });
inline constexpr ByteSet kQuote = ByteSet::Of("'\"");

// VersionNum of the XML declaration (looser than XML 1.0: any of these bytes).
inline constexpr ByteSet kVersionChar =
    ByteSet::Where([](unsigned char byte) { return IsAsciiAlphanumeric(byte) || byte == '_' || byte == '.' || byte == ':' || byte == '-'; });
// Bytes after the first letter of EncName (XML 1.0, 4.3.3).
inline constexpr ByteSet kEncodingChar =
    ByteSet::Where([](unsigned char byte) { return IsAsciiAlphanumeric(byte) || byte == '.' || byte == '_' || byte == '-'; });
// PubidChar (XML 1.0, 2.3) apart from CR and LF, which Read reports as LF.
inline constexpr ByteSet kPublicIdChar =
    ByteSet::Where([](unsigned char byte) { return IsAsciiAlphanumeric(byte) || std::string_view(" -'()+,./:=?;!*#@$_%").find(static_cast<char>(byte)) != std::string_view::npos; });
// Occurrence marks of a content particle.
inline constexpr ByteSet kOccurrence = ByteSet::Of("*+?");

// Runs of bytes that need no attention while scanning up to a delimiter.
inline constexpr ByteSet kPlainContent = ByteSet::AllExcept("&<]");
inline constexpr ByteSet kPlainComment = ByteSet::AllExcept("-");
inline constexpr ByteSet kPlainInstruction = ByteSet::AllExcept("?");
inline constexpr ByteSet kPlainCData = ByteSet::AllExcept("]");

// The same for quoted literals, by their quote.
struct QuotedSets {
  ByteSet doubleQuoted;
  ByteSet singleQuoted;
  constexpr const ByteSet& For(int quote) const { return quote == '"' ? doubleQuoted : singleQuoted; }
};
inline constexpr QuotedSets kPlainAttributeValue{ByteSet::AllExcept("\"<"), ByteSet::AllExcept("'<")};
inline constexpr QuotedSets kPlainSystemLiteral{ByteSet::AllExcept("\""), ByteSet::AllExcept("'")};
inline constexpr QuotedSets kPlainEntityValue{ByteSet::AllExcept("\"%&"), ByteSet::AllExcept("'%&")};

}  // namespace XmlReader::internal

// Constructs that the prolog, the DTD and element content share: names,
// delimited runs, comments, processing instructions, attribute values and
// references (XML 1.0, 2.3 to 2.6 and 4.1).
#include <algorithm>

#include "xml/internal/reader.h"

namespace XmlReader::internal {

void Reader::Fail(ParseError error) const { throw ParsingException(error, lexer_.line(), lexer_.column()); }

void Reader::Reject(ParseError error) {
  lexer_.StepBack();
  Fail(error);
}

void Reader::FailUnlessEnd(ParseError error) const {
  Fail(lexer_.AtEnd() ? ParseError::UnexpectedEnd : error);
}

bool Reader::ReadName(std::string_view& name) {
  const std::size_t begin = lexer_.offset();
  if (lexer_.TakeIf(kNameStart) == 0) return false;
  lexer_.TakeWhile(kNameChar);
  name = lexer_.Slice(begin, lexer_.offset());
  return true;
}

bool Reader::MatchQuote(int quote) {
  const char byte = static_cast<char>(quote);
  return lexer_.Match(std::string_view(&byte, 1));
}

// The bytes up to the first delimiter, which is consumed; plain holds every
// byte but the delimiter's first.
std::string_view Reader::ReadUpTo(std::string_view delimiter, const ByteSet& plain) {
  const std::size_t begin = lexer_.offset();
  for (;;) {
    lexer_.TakeWhile(plain);
    const std::size_t end = lexer_.offset();
    if (lexer_.Match(delimiter)) return lexer_.Slice(begin, end);
    if (lexer_.Read() == 0) Reject(ParseError::UnexpectedEnd);
  }
}

// After <!--: the text runs to the first --, which must close the comment.
std::unique_ptr<Comment> Reader::ReadComment() {
  const std::string_view text = ReadUpTo("--", kPlainComment);
  if (!lexer_.Match(">")) Fail(ParseError::DoubleHyphenInComment);
  return std::make_unique<Comment>(text);
}

// After <?: a target other than xml in any letter case, white space, then
// the data up to the first ?>.
std::unique_ptr<ProcessingInstruction> Reader::ReadProcessingInstruction() {
  std::string_view target;
  if (!ReadName(target)) Fail(ParseError::MissingPiTarget);
  constexpr std::string_view kReserved = "xml";
  if (std::ranges::equal(target, kReserved, [](char a, char b) { return (a | 0x20) == b; })) {
    Fail(ParseError::ReservedPiTarget);
  }
  lexer_.SkipWhitespace();
  const std::string_view data = ReadUpTo("?>", kPlainInstruction);
  return std::make_unique<ProcessingInstruction>(target, data);
}

// A quoted value as it stands (references and line ends included); false,
// consuming nothing, when no quote opens it.
bool Reader::ReadAttributeValue(std::string_view& value) {
  const int quote = lexer_.TakeIf(kQuote);
  if (quote == 0) return false;
  const ByteSet& plain = kPlainAttributeValue.For(quote);
  const std::size_t begin = lexer_.offset();
  for (;;) {
    lexer_.TakeWhile(plain);
    const std::size_t end = lexer_.offset();
    const int byte = lexer_.Read();
    if (byte == quote) {
      value = lexer_.Slice(begin, end);
      return true;
    }
    if (byte == 0) Reject(ParseError::UnexpectedEnd);
    if (byte == '<') Reject(ParseError::LessThanInAttributeValue);
  }
}

// After &: #digits; #xhex; or name; (x in lower case only). Digits accumulate
// in unsigned 32-bit arithmetic, whose wrap keeps the number modulo 256.
std::optional<ParseError> Reader::ReadReferenceBody(Reference& reference) {
  if (lexer_.Match("#")) {
    const bool hexadecimal = lexer_.Match("x");
    const std::size_t begin = lexer_.offset();
    if (lexer_.TakeWhile(hexadecimal ? kHexDigit : kDecimalDigit) == 0) {
      return hexadecimal ? ParseError::MissingHexDigits : ParseError::MissingDecimalDigits;
    }
    constexpr std::uint32_t kBeyondUnicode = 0x110000;
    std::uint32_t number = 0;
    std::uint32_t codePoint = 0;
    for (const char digit : lexer_.Slice(begin, lexer_.offset())) {
      const auto byte = static_cast<unsigned char>(digit);
      const std::uint32_t digitValue = IsDecimalDigit(byte) ? byte - '0' : (byte | 0x20) - 'a' + 10;
      const std::uint32_t base = hexadecimal ? 16u : 10u;
      number = number * base + digitValue;
      codePoint = codePoint >= kBeyondUnicode ? kBeyondUnicode : std::min(codePoint * base + digitValue, kBeyondUnicode);
    }
    reference = {true, static_cast<std::uint8_t>(number), {}, codePoint};
  } else {
    reference.isCharacter = false;
    if (!ReadName(reference.name)) return ParseError::MalformedReference;
  }
  if (!lexer_.Match(";")) return ParseError::MalformedReference;
  return std::nullopt;
}

}  // namespace XmlReader::internal

// The reader's exception family. Parse is the only operation of the system
// that throws; its caller turns a ParsingException into a load result.
#pragma once

#include <cstdint>
#include <exception>

namespace XmlReader {

// Base of every exception the reader raises; it carries no data.
class Exception : public std::exception {};

// Why Parse stopped (the value of ParsingException::code). Codes 9, 14 and 42
// are not used.
enum class ParseError : std::int32_t {
  UnexpectedEnd = 1,  // end of input inside content, a value, a literal, a
                      // content model, a comment, a PI or a CDATA section
  TooDeep = 2,        // nesting beyond kMaxNestingDepth
  MissingEquals = 3,  // attribute name or version/encoding/standalone without =
  UnquotedAttributeValue = 4,
  LessThanInAttributeValue = 5,
  MalformedReference = 6,     // & or % not starting a reference, or no ;
  MissingHexDigits = 7,       // &#x without hexadecimal digits
  MissingDecimalDigits = 8,   // &# without x or decimal digits
  MissingName = 10,           // < or </ not followed by a name
  SlashWithoutGreater = 11,   // / in a start tag not followed by >
  UnclosedTag = 12,           // start or end tag not closed by >
  MismatchedEndTag = 13,
  CDataEndInContent = 15,     // ]]> in character content
  NoRootElement = 16,
  BadVersion = 17,
  UnclosedXmlDeclaration = 18,
  UnquotedEncoding = 19,
  BadEncoding = 20,
  UnquotedStandalone = 21,
  BadStandalone = 22,
  DoubleHyphenInComment = 23,
  MissingPiTarget = 24,
  ReservedPiTarget = 25,      // a PI target reading xml in any letter case
  BadDoctype = 26,
  BadParameterEntityReference = 27,
  BadPublicIdCharacter = 28,
  BadElementDeclaration = 29,
  BadChoiceSeparator = 30,    // mixed model without |, or | group mixing separators
  BadSequenceSeparator = 31,  // non-| group mixing separators
  MissingContentParticle = 32,
  BadAttributeListDeclaration = 33,
  BadAttributeDefinition = 34,
  BadNotationType = 35,
  BadEnumeratedType = 36,
  FixedWithoutWhitespace = 37,
  BadEntityDeclaration = 38,
  BadNdata = 39,
  BadNotationDeclaration = 40,
  BadExternalId = 41,
  TrailingContent = 43,       // anything but comments, PIs, white space after the root
};

// A syntax error: the code of ParseError and the lexer's line and column when
// the reader gave up. The reader then stands just past the last construct it
// accepted, that is before the first byte it could not take (or just past a
// name or delimiter that was wrong as a whole, such as a mismatched end-tag
// name). Lines count from 1. The column starts at 1 and grows by one per byte
// read; a line end (LF, CR LF or a lone CR) sets it to 0, so on the first line
// it is one more than the bytes read there and on later lines equal to them.
class ParsingException : public Exception {
 public:
  ParsingException(ParseError error, std::int32_t line, std::int32_t column) noexcept
      : code(static_cast<std::int32_t>(error)), line(line), column(column) {}

  std::int32_t code;
  std::int32_t line;
  std::int32_t column;
};

}  // namespace XmlReader

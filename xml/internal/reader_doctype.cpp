// The document type declaration and its internal subset (XML 1.0, 2.8, 3.2,
// 3.3, 4.2, 4.7). Nothing is validated; only general entities are kept.
#include <algorithm>
#include <array>

#include "xml/internal/reader.h"
#include "xml/limits.h"

namespace XmlReader::internal {
namespace {

// Markup declarations of the internal subset, by their opening delimiter.
struct MarkupDeclaration {
  std::string_view opener;
  void (Reader::*read)();
};

// Attribute types that are a single keyword, longer keywords before their
// prefixes.
constexpr std::array<std::string_view, 8> kKeywordAttributeTypes = {
    "CDATA", "IDREFS", "IDREF", "ID", "ENTITIES", "ENTITY", "NMTOKENS", "NMTOKEN"};

}  // namespace

// After <!DOCTYPE: the name (not compared with the root's), an optional
// external identifier, an optional internal subset, then >.
void Reader::ReadDoctype() {
  std::string_view name;
  if (!lexer_.SkipWhitespace() || !ReadName(name)) Fail(ParseError::BadDoctype);
  lexer_.SkipWhitespace();
  ReadExternalId(SystemLiteral::Required);
  lexer_.SkipWhitespace();
  if (lexer_.Match("[")) {
    ReadInternalSubset();
    lexer_.SkipWhitespace();
  }
  if (!lexer_.Match(">")) Fail(ParseError::BadDoctype);
}

// Items up to ]: white space, markup declarations and parameter-entity
// references. Comments and PIs are not accepted here.
void Reader::ReadInternalSubset() {
  static constexpr std::array<MarkupDeclaration, 4> kDeclarations = {{
      {"<!ELEMENT", &Reader::ReadElementDeclaration},
      {"<!ATTLIST", &Reader::ReadAttributeListDeclaration},
      {"<!ENTITY", &Reader::ReadEntityDeclaration},
      {"<!NOTATION", &Reader::ReadNotationDeclaration},
  }};
  while (!lexer_.Match("]")) {
    if (lexer_.SkipWhitespace()) continue;
    if (lexer_.Match("%")) {
      ReadParameterEntityReference();
      continue;
    }
    const auto* declaration = std::ranges::find_if(
        kDeclarations, [this](const MarkupDeclaration& candidate) { return lexer_.Match(candidate.opener); });
    if (declaration == kDeclarations.end()) Fail(ParseError::BadDoctype);
    (this->*declaration->read)();
  }
}

// After %: Name ; (read, never expanded).
void Reader::ReadParameterEntityReference() {
  std::string_view name;
  if (!ReadName(name) || !lexer_.Match(";")) Fail(ParseError::BadParameterEntityReference);
}

// After <!ELEMENT: ws name ws contentspec ws? >.
void Reader::ReadElementDeclaration() {
  std::string_view name;
  if (!lexer_.SkipWhitespace() || !ReadName(name) || !lexer_.SkipWhitespace()) {
    Fail(ParseError::BadElementDeclaration);
  }
  if (lexer_.Match("EMPTY") || lexer_.Match("ANY") || ReadMixedModel()) {
    // Nothing further to read for these.
  } else if (lexer_.Match("(")) {
    ReadGroup(1);
    lexer_.TakeIf(kOccurrence);
  } else {
    Fail(ParseError::BadElementDeclaration);
  }
  lexer_.SkipWhitespace();
  if (!lexer_.Match(">")) Fail(ParseError::BadElementDeclaration);
}

// ( ws? #PCDATA ws? then ) or )*, or (| ws? name ws?)+ then )*. Consumes
// nothing and returns false when #PCDATA does not follow the (.
bool Reader::ReadMixedModel() {
  const Lexer::Position start = lexer_.Save();
  if (!lexer_.Match("(")) return false;
  lexer_.SkipWhitespace();
  if (!lexer_.Match("#PCDATA")) {
    lexer_.Restore(start);
    return false;
  }
  lexer_.SkipWhitespace();
  if (lexer_.Match(")*") || lexer_.Match(")")) return true;
  do {
    if (!lexer_.Match("|")) FailUnlessEnd(ParseError::BadChoiceSeparator);
    lexer_.SkipWhitespace();
    std::string_view name;
    if (!ReadName(name)) FailUnlessEnd(ParseError::BadElementDeclaration);
    lexer_.SkipWhitespace();
  } while (!lexer_.Match(")*"));
  return true;
}

// After a group's (: particles up to ). The byte after the first particle is
// the group's separator, and every later one must be the same byte.
void Reader::ReadGroup(std::int32_t depth) {
  if (depth > kMaxNestingDepth) Fail(ParseError::TooDeep);
  lexer_.SkipWhitespace();
  if (!ReadParticle(depth)) FailUnlessEnd(ParseError::MissingContentParticle);
  lexer_.SkipWhitespace();
  int separator = 0;
  for (;;) {
    const int byte = lexer_.Read();
    if (byte == ')') return;
    if (byte == 0) Reject(ParseError::UnexpectedEnd);
    if (separator == 0) {
      separator = byte;
    } else if (byte != separator) {
      Reject(separator == '|' ? ParseError::BadChoiceSeparator : ParseError::BadSequenceSeparator);
    }
    lexer_.SkipWhitespace();
    if (!ReadParticle(depth)) FailUnlessEnd(ParseError::MissingContentParticle);
    lexer_.SkipWhitespace();
  }
}

// A name or a nested group, then an optional *, + or ?.
bool Reader::ReadParticle(std::int32_t depth) {
  std::string_view name;
  if (lexer_.Match("(")) {
    ReadGroup(depth + 1);
  } else if (!ReadName(name)) {
    return false;
  }
  lexer_.TakeIf(kOccurrence);
  return true;
}

// After <!ATTLIST: ws name, attribute definitions while ws and a name follow,
// then ws? >. Nothing is stored.
void Reader::ReadAttributeListDeclaration() {
  std::string_view name;
  if (!lexer_.SkipWhitespace() || !ReadName(name)) Fail(ParseError::BadAttributeListDeclaration);
  for (;;) {
    const Lexer::Position start = lexer_.Save();
    if (!lexer_.SkipWhitespace() || !ReadName(name)) {
      lexer_.Restore(start);
      break;
    }
    ReadAttributeDefinition();
  }
  lexer_.SkipWhitespace();
  if (!lexer_.Match(">")) Fail(ParseError::BadAttributeListDeclaration);
}

// After an attribute definition's name: ws type ws default.
void Reader::ReadAttributeDefinition() {
  if (!lexer_.SkipWhitespace()) Fail(ParseError::BadAttributeDefinition);
  ReadAttributeType();
  if (!lexer_.SkipWhitespace()) Fail(ParseError::BadAttributeDefinition);
  ReadDefaultDeclaration();
}

void Reader::ReadAttributeType() {
  if (std::ranges::any_of(kKeywordAttributeTypes, [this](std::string_view type) { return lexer_.Match(type); })) {
    return;
  }
  if (lexer_.Match("NOTATION")) {
    if (!lexer_.SkipWhitespace() || !lexer_.Match("(")) Fail(ParseError::BadNotationType);
    ReadAlternatives(kNameStart, ParseError::BadNotationType);
  } else if (lexer_.Match("(")) {
    ReadAlternatives(kNameChar, ParseError::BadEnumeratedType);
  } else {
    Fail(ParseError::BadAttributeDefinition);
  }
}

// After (: ws? token ws? (| ws? token ws?)* ). A token is a first byte of
// first, then bytes of kNameChar: names for NOTATION, name tokens otherwise.
void Reader::ReadAlternatives(const ByteSet& first, ParseError error) {
  do {
    lexer_.SkipWhitespace();
    if (lexer_.TakeIf(first) == 0) Fail(error);
    lexer_.TakeWhile(kNameChar);
    lexer_.SkipWhitespace();
    if (lexer_.Match(")")) return;
  } while (lexer_.Match("|"));
  Fail(error);
}

// #REQUIRED, #IMPLIED, or [#FIXED ws] a quoted value read as in a start tag.
void Reader::ReadDefaultDeclaration() {
  if (lexer_.Match("#REQUIRED") || lexer_.Match("#IMPLIED")) return;
  if (lexer_.Match("#FIXED") && !lexer_.SkipWhitespace()) Fail(ParseError::FixedWithoutWhitespace);
  std::string_view value;
  if (!ReadAttributeValue(value)) Fail(ParseError::BadAttributeDefinition);
}

// After <!ENTITY: a parameter entity (% ws name ws, then a value or an
// external identifier; not kept) or a general entity (name ws, then a value,
// or an external identifier with an optional NDATA part), then ws? >.
void Reader::ReadEntityDeclaration() {
  if (!lexer_.SkipWhitespace()) Fail(ParseError::BadEntityDeclaration);
  const bool parameter = lexer_.Match("%");
  if (parameter && !lexer_.SkipWhitespace()) Fail(ParseError::BadEntityDeclaration);
  std::string_view name;
  if (!ReadName(name) || !lexer_.SkipWhitespace()) Fail(ParseError::BadEntityDeclaration);
  std::string text;
  if (!ReadEntityValue(text)) {
    // An external entity; its replacement text stays empty.
    if (!ReadExternalId(SystemLiteral::Required)) Fail(ParseError::BadEntityDeclaration);
    if (!parameter) ReadNdata();
  }
  lexer_.SkipWhitespace();
  if (!lexer_.Match(">")) Fail(ParseError::BadEntityDeclaration);
  if (!parameter) document_->DeclareEntity(name, std::move(text));
}

// Optionally, after an external general entity: ws NDATA ws name. Without
// NDATA after the white space nothing is consumed.
void Reader::ReadNdata() {
  const Lexer::Position start = lexer_.Save();
  if (!lexer_.SkipWhitespace() || !lexer_.Match("NDATA")) {
    lexer_.Restore(start);
    return;
  }
  std::string_view notation;
  if (!lexer_.SkipWhitespace() || !ReadName(notation)) Fail(ParseError::BadNdata);
}

// A quoted entity value; false, consuming nothing, without an opening quote.
// Every & and % in it must begin a well-formed reference. The text keeps the
// references as written, with line ends read as LF (XML 1.0, 2.11).
bool Reader::ReadEntityValue(std::string& text) {
  const int quote = lexer_.TakeIf(kQuote);
  if (quote == 0) return false;
  const ByteSet& plain = kPlainEntityValue.For(quote);
  text.clear();
  for (;;) {
    const std::size_t begin = lexer_.offset();
    lexer_.TakeWhile(plain);
    text += lexer_.Slice(begin, lexer_.offset());
    const std::size_t before = lexer_.offset();
    const int byte = lexer_.Read();
    if (byte == quote) return true;
    if (byte == 0) Reject(ParseError::UnexpectedEnd);
    if (byte == '%') {
      std::string_view name;
      if (!ReadName(name) || !lexer_.Match(";")) Fail(ParseError::MalformedReference);
    } else if (byte == '&') {
      Reference reference;
      if (ReadReferenceBody(reference)) Fail(ParseError::MalformedReference);
    }
    if (byte == '\n') {
      text += '\n';
    } else {
      text += lexer_.Slice(before, lexer_.offset());
    }
  }
}

// After <!NOTATION: ws name ws, SYSTEM literal or PUBLIC literal [literal],
// ws? >.
void Reader::ReadNotationDeclaration() {
  std::string_view name;
  if (!lexer_.SkipWhitespace() || !ReadName(name) || !lexer_.SkipWhitespace() ||
      !ReadExternalId(SystemLiteral::Optional)) {
    Fail(ParseError::BadNotationDeclaration);
  }
  lexer_.SkipWhitespace();
  if (!lexer_.Match(">")) Fail(ParseError::BadNotationDeclaration);
}

// SYSTEM ws literal, or PUBLIC ws public-id-literal then ws literal (which a
// notation may leave out). False, consuming nothing, when neither keyword
// follows.
bool Reader::ReadExternalId(SystemLiteral afterPublicId) {
  if (lexer_.Match("SYSTEM")) {
    if (!lexer_.SkipWhitespace() || !ReadSystemLiteral()) Fail(ParseError::BadExternalId);
    return true;
  }
  if (!lexer_.Match("PUBLIC")) return false;
  if (!lexer_.SkipWhitespace() || !ReadPublicIdLiteral()) Fail(ParseError::BadExternalId);
  if (afterPublicId == SystemLiteral::Optional) {
    const Lexer::Position afterPublic = lexer_.Save();
    if (!lexer_.SkipWhitespace() || !ReadSystemLiteral()) lexer_.Restore(afterPublic);
    return true;
  }
  if (!lexer_.SkipWhitespace() || !ReadSystemLiteral()) Fail(ParseError::BadExternalId);
  return true;
}

// A quote, any bytes, the same quote; false without the opening quote.
bool Reader::ReadSystemLiteral() {
  const int quote = lexer_.TakeIf(kQuote);
  if (quote == 0) return false;
  const ByteSet& plain = kPlainSystemLiteral.For(quote);
  for (;;) {
    lexer_.TakeWhile(plain);
    const int byte = lexer_.Read();
    if (byte == quote) return true;
    if (byte == 0) Reject(ParseError::UnexpectedEnd);
  }
}

// A quote, PubidChar bytes (XML 1.0, 2.3), the same quote; false without the
// opening quote.
bool Reader::ReadPublicIdLiteral() {
  const int quote = lexer_.TakeIf(kQuote);
  if (quote == 0) return false;
  for (;;) {
    const int byte = lexer_.Read();
    if (byte == quote) return true;
    if (byte == 0) Reject(ParseError::UnexpectedEnd);
    if (byte != '\n' && !kPublicIdChar.contains(static_cast<unsigned char>(byte))) {
      Reject(ParseError::BadPublicIdCharacter);
    }
  }
}

}  // namespace XmlReader::internal

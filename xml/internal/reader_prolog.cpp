// Document level: XML declaration, Misc, the root element and what may follow
// it (XML 1.0, 2.1 and 2.8).
#include "xml/internal/reader.h"

namespace XmlReader::internal {

std::unique_ptr<Document> Reader::ReadDocument() {
  document_ = std::make_unique<Document>();
  // Only at the very first byte: nothing may precede the declaration, not
  // even white space or a byte-order mark (a later one fails as a PI).
  if (lexer_.Match("<?xml")) ReadXmlDeclaration();
  ReadMisc();
  if (lexer_.Match("<!DOCTYPE")) {
    ReadDoctype();
    ReadMisc();
  }
  lexer_.SkipWhitespace();
  if (!lexer_.Match("<")) Fail(ParseError::NoRootElement);
  ReadElementTree();
  ReadMisc();
  // A NUL counts as the end, so nothing after one is looked at.
  if (lexer_.Read() != 0) Reject(ParseError::TrailingContent);
  return std::move(document_);
}

void Reader::ReadXmlDeclaration() {
  if (!ReadKeywordWithEquals("version")) Fail(ParseError::BadVersion);
  int quote = lexer_.TakeIf(kQuote);
  if (quote == 0) Fail(ParseError::BadVersion);
  std::size_t begin = lexer_.offset();
  if (lexer_.TakeWhile(kVersionChar) == 0) Fail(ParseError::BadVersion);
  document_->SetVersion(lexer_.Slice(begin, lexer_.offset()));
  if (!MatchQuote(quote)) Fail(ParseError::BadVersion);

  if (ReadKeywordWithEquals("encoding")) {
    quote = lexer_.TakeIf(kQuote);
    if (quote == 0) Fail(ParseError::UnquotedEncoding);
    begin = lexer_.offset();
    if (lexer_.TakeIf(kAsciiLetter) == 0) Fail(ParseError::BadEncoding);
    lexer_.TakeWhile(kEncodingChar);
    document_->SetEncoding(lexer_.Slice(begin, lexer_.offset()));
    if (!MatchQuote(quote)) Fail(ParseError::BadEncoding);
  }

  if (ReadKeywordWithEquals("standalone")) {
    quote = lexer_.TakeIf(kQuote);
    if (quote == 0) Fail(ParseError::UnquotedStandalone);
    if (lexer_.Match("yes")) {
      document_->SetStandalone(true);
    } else if (lexer_.Match("no")) {
      document_->SetStandalone(false);
    } else {
      Fail(ParseError::BadStandalone);
    }
    if (!MatchQuote(quote)) Fail(ParseError::BadStandalone);
  }

  lexer_.SkipWhitespace();
  if (!lexer_.Match("?>")) Fail(ParseError::UnclosedXmlDeclaration);
}

// White space, keyword, optional white space, =, optional white space. Without
// the white space or the keyword nothing is consumed.
bool Reader::ReadKeywordWithEquals(std::string_view keyword) {
  const Lexer::Position start = lexer_.Save();
  if (!lexer_.SkipWhitespace() || !lexer_.Match(keyword)) {
    lexer_.Restore(start);
    return false;
  }
  lexer_.SkipWhitespace();
  if (!lexer_.Match("=")) Fail(ParseError::MissingEquals);
  lexer_.SkipWhitespace();
  return true;
}

// Comments and PIs become children of the document; white space is dropped.
void Reader::ReadMisc() {
  for (;;) {
    if (lexer_.Match("<!--")) {
      document_->AppendChild(ReadComment());
    } else if (lexer_.Match("<?")) {
      document_->AppendChild(ReadProcessingInstruction());
    } else if (!lexer_.SkipWhitespace()) {
      return;
    }
  }
}

}  // namespace XmlReader::internal

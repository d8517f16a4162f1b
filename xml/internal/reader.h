// The recursive-descent reader behind Parse: one pass over the bytes through
// the Lexer, building the tree as it goes. Each construct's reader is entered
// just after the delimiter that identified it and throws ParsingException on
// the first fault; the document under construction goes with the Reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xml/document.h"
#include "xml/internal/lexer.h"
#include "xml/parsing_exception.h"

namespace XmlReader::internal {

class Reader {
 public:
  Reader(const char* data, std::size_t size) noexcept : lexer_(data, size) {}

  std::unique_ptr<Document> ReadDocument();

 private:
  // A reference after its &: a character number modulo 256, or a name.
  struct Reference {
    bool isCharacter = false;
    std::uint8_t value = 0;
    std::string_view name;
    // The whole number of a character reference, kept up to one past the
    // last Unicode scalar value.
    std::uint32_t codePoint = 0;
  };
  // Which literal may follow PUBLIC's public identifier.
  enum class SystemLiteral { Required, Optional };

  // Throws at the current position.
  [[noreturn]] void Fail(ParseError error) const;
  // Throws before the byte just read (so before a NUL, or at the end).
  [[noreturn]] void Reject(ParseError error);
  // Throws UnexpectedEnd at the end of input, otherwise error.
  [[noreturn]] void FailUnlessEnd(ParseError error) const;

  // Prolog and epilog (reader_prolog.cpp).
  void ReadXmlDeclaration();
  bool ReadKeywordWithEquals(std::string_view keyword);
  void ReadMisc();

  // Constructs shared by prolog, DTD and content (reader_markup.cpp).
  bool ReadName(std::string_view& name);
  bool MatchQuote(int quote);
  std::string_view ReadUpTo(std::string_view delimiter, const ByteSet& plain);
  std::unique_ptr<Comment> ReadComment();
  std::unique_ptr<ProcessingInstruction> ReadProcessingInstruction();
  bool ReadAttributeValue(std::string_view& value);
  std::optional<ParseError> ReadReferenceBody(Reference& reference);

  // Document type declaration (reader_doctype.cpp).
  void ReadDoctype();
  void ReadInternalSubset();
  void ReadElementDeclaration();
  bool ReadMixedModel();
  void ReadGroup(std::int32_t depth);
  bool ReadParticle(std::int32_t depth);
  void ReadAttributeListDeclaration();
  void ReadAttributeDefinition();
  void ReadAttributeType();
  void ReadAlternatives(const ByteSet& first, ParseError error);
  void ReadDefaultDeclaration();
  void ReadEntityDeclaration();
  bool ReadEntityValue(std::string& text);
  void ReadNdata();
  void ReadNotationDeclaration();
  void ReadParameterEntityReference();
  bool ReadExternalId(SystemLiteral afterPublicId);
  bool ReadSystemLiteral();
  bool ReadPublicIdLiteral();

  // Elements and content (reader_content.cpp).
  struct StartTag {
    std::unique_ptr<Element> element;
    bool opensContent;
  };
  void ReadElementTree();
  StartTag ReadStartTag(std::size_t level);
  void ReadAttribute(Element& element, std::string_view name);
  void ReadEndTag(const Element& element);
  std::unique_ptr<EntityReference> ReadContentReference();

  Lexer lexer_;
  std::unique_ptr<Document> document_;
  // The children read so far of each open element, by nesting level, and the
  // attributes of the start tag being read. They move into their element
  // when it is complete, so each element's lists are allocated once, at
  // their final size; the lists keep their room for the next element.
  std::vector<NodeList> pendingChildren_;
  AttributeList pendingAttributes_;
};

}  // namespace XmlReader::internal

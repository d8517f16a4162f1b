// Elements, attributes and content (XML 1.0, 3.1 and 2.4). Open elements are
// kept on an explicit stack, so nesting costs no native stack; it is limited
// to kMaxNestingDepth all the same.
#include <vector>

#include "xml/internal/reader.h"
#include "xml/limits.h"

namespace XmlReader::internal {

// After the root's <. Every run of character data between two markup
// constructs or references becomes one Text child, empty runs included.
void Reader::ReadElementTree() {
  Element* root = ReadStartTag(*document_, 1);
  if (root == nullptr) return;
  std::vector<Element*> open{root};
  std::size_t mark = lexer_.offset();
  for (;;) {
    lexer_.TakeWhile(kPlainContent);
    const int byte = lexer_.Read();
    if (byte == 0) Reject(ParseError::UnexpectedEnd);
    if (byte == ']') {
      if (lexer_.Match("]>")) Fail(ParseError::CDataEndInContent);
      continue;
    }
    if (byte != '&' && byte != '<') continue;  // a line end

    Element& element = *open.back();
    element.AppendText(lexer_.Slice(mark, lexer_.offset() - 1));
    if (byte == '&') {
      ReadContentReference(element);
    } else if (lexer_.Match("/")) {
      ReadEndTag(element);
      open.pop_back();
      if (open.empty()) return;
    } else if (lexer_.Match("!--")) {
      ReadComment(element);
    } else if (lexer_.Match("![CDATA[")) {
      element.AppendChild(std::make_unique<CDataSection>(ReadUpTo("]]>", kPlainCData)));
    } else if (lexer_.Match("?")) {
      ReadProcessingInstruction(element);
    } else if (Element* child = ReadStartTag(element, open.size() + 1)) {
      open.push_back(child);
    }
    mark = lexer_.offset();
  }
}

// After <: the name, attributes, then /> (returns null) or > (returns the
// element, whose content follows). level is 1 for the root.
Element* Reader::ReadStartTag(ParentNode& parent, std::size_t level) {
  std::string_view name;
  if (!ReadName(name)) Fail(ParseError::MissingName);
  if (level > static_cast<std::size_t>(kMaxNestingDepth)) Fail(ParseError::TooDeep);
  Element& element = parent.AppendChild(std::make_unique<Element>(name));
  // Attributes need white space before them; white space before > or /> is
  // simply consumed.
  while (lexer_.SkipWhitespace()) {
    std::string_view attributeName;
    if (!ReadName(attributeName)) break;
    ReadAttribute(element, attributeName);
  }
  if (lexer_.Match("/")) {
    if (!lexer_.Match(">")) Fail(ParseError::SlashWithoutGreater);
    return nullptr;
  }
  if (!lexer_.Match(">")) Fail(ParseError::UnclosedTag);
  return &element;
}

// After an attribute's name: ws? = ws? and a quoted value, kept as written.
// Duplicates are kept; the last xml:space decides preserveSpace.
void Reader::ReadAttribute(Element& element, std::string_view name) {
  lexer_.SkipWhitespace();
  if (!lexer_.Match("=")) Fail(ParseError::MissingEquals);
  lexer_.SkipWhitespace();
  std::string_view value;
  if (!ReadAttributeValue(value)) Fail(ParseError::UnquotedAttributeValue);
  auto attribute = std::make_unique<Attribute>(name);
  attribute->AppendText(value);
  if (name == "xml:space") element.SetPreserveSpace(attribute->GetText() == "preserve");
  element.AppendAttribute(std::move(attribute));
}

// After </: the element's own name byte for byte, ws?, >.
void Reader::ReadEndTag(const Element& element) {
  std::string_view name;
  if (!ReadName(name)) Fail(ParseError::MissingName);
  if (name != element.GetName()) Fail(ParseError::MismatchedEndTag);
  lexer_.SkipWhitespace();
  if (!lexer_.Match(">")) Fail(ParseError::UnclosedTag);
}

// After & in content: a CharReference or a NamedEntityReference, unexpanded.
void Reader::ReadContentReference(Element& element) {
  Reference reference;
  if (const std::optional<ParseError> error = ReadReferenceBody(reference)) Fail(*error);
  if (reference.isCharacter) {
    element.AppendChild(std::make_unique<CharReference>(reference.value));
  } else {
    element.AppendChild(std::make_unique<NamedEntityReference>(reference.name));
  }
}

}  // namespace XmlReader::internal

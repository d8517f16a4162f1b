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
  StartTag root = ReadStartTag(1);
  Element& rootElement = document_->AppendChild(std::move(root.element));
  if (!root.opensContent) return;
  std::vector<Element*> open{&rootElement};
  pendingChildren_.resize(1);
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

    NodeList& children = pendingChildren_[open.size() - 1];
    children.push_back(std::make_unique<Text>(lexer_.Slice(mark, lexer_.offset() - 1)));
    if (byte == '&') {
      children.push_back(ReadContentReference());
    } else if (lexer_.Match("/")) {
      ReadEndTag(*open.back());
      open.back()->AppendChildren(children);
      open.pop_back();
      if (open.empty()) return;
    } else if (lexer_.Match("!--")) {
      children.push_back(ReadComment());
    } else if (lexer_.Match("![CDATA[")) {
      children.push_back(std::make_unique<CDataSection>(ReadUpTo("]]>", kPlainCData)));
    } else if (lexer_.Match("?")) {
      children.push_back(ReadProcessingInstruction());
    } else {
      StartTag tag = ReadStartTag(open.size() + 1);
      Element& child = *tag.element;
      children.push_back(std::move(tag.element));
      if (tag.opensContent) {
        open.push_back(&child);
        if (pendingChildren_.size() < open.size()) pendingChildren_.emplace_back();
      }
    }
    mark = lexer_.offset();
  }
}

// After <: the name, attributes, then /> or > (which opens content). level
// is 1 for the root.
Reader::StartTag Reader::ReadStartTag(std::size_t level) {
  std::string_view name;
  if (!ReadName(name)) Fail(ParseError::MissingName);
  if (level > static_cast<std::size_t>(kMaxNestingDepth)) Fail(ParseError::TooDeep);
  auto element = std::make_unique<Element>(name);
  // Attributes need white space before them; white space before > or /> is
  // simply consumed.
  while (lexer_.SkipWhitespace()) {
    std::string_view attributeName;
    if (!ReadName(attributeName)) break;
    ReadAttribute(*element, attributeName);
  }
  element->AppendAttributes(pendingAttributes_);
  if (lexer_.Match("/")) {
    if (!lexer_.Match(">")) Fail(ParseError::SlashWithoutGreater);
    return {std::move(element), false};
  }
  if (!lexer_.Match(">")) Fail(ParseError::UnclosedTag);
  return {std::move(element), true};
}

// After an attribute's name: ws? = ws? and a quoted value, kept as written.
// Duplicates are kept; the last xml:space decides preserveSpace.
void Reader::ReadAttribute(Element& element, std::string_view name) {
  lexer_.SkipWhitespace();
  if (!lexer_.Match("=")) Fail(ParseError::MissingEquals);
  lexer_.SkipWhitespace();
  std::string_view value;
  if (!ReadAttributeValue(value)) Fail(ParseError::UnquotedAttributeValue);
  pendingAttributes_.push_back(std::make_unique<Attribute>(name));
  Attribute& attribute = *pendingAttributes_.back();
  attribute.AppendText(value);
  if (name == "xml:space") element.SetPreserveSpace(attribute.GetText() == "preserve");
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
std::unique_ptr<EntityReference> Reader::ReadContentReference() {
  Reference reference;
  if (const std::optional<ParseError> error = ReadReferenceBody(reference)) Fail(*error);
  if (reference.isCharacter) return std::make_unique<CharReference>(reference.value, reference.codePoint);
  return std::make_unique<NamedEntityReference>(reference.name);
}

}  // namespace XmlReader::internal

// Shared helpers of the XML reader tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "xml/parser.h"
#include "xml/parsing_exception.h"

namespace XmlReader::testing {

inline std::unique_ptr<Document> ParseText(std::string_view text) { return Parse(text.data(), text.size()); }

// The exception Parse throws for text; code 0 when it parsed.
inline ParsingException ParseFailure(std::string_view text) {
  try {
    ParseText(text);
  } catch (const ParsingException& failure) {
    return failure;
  }
  return ParsingException(ParseError{}, 0, 0);
}

// The first Element child of node (which must have one).
inline const Element& FirstElement(const ParentNode& node) {
  for (const auto& child : node.children()) {
    if (child->IsKind(NodeKind::Element)) return static_cast<const Element&>(*child);
  }
  throw std::logic_error("no element child");
}

// "name" for element children, "#text:value" for text, and so on: a compact
// picture of a node's children for comparisons.
inline std::string DescribeChildren(const ParentNode& node) {
  std::string picture;
  for (const auto& child : node.children()) {
    if (!picture.empty()) picture += ' ';
    picture += child->GetName();
    if (!child->IsKind(NodeKind::Element)) picture += ":" + child->GetValue();
  }
  return picture;
}

}  // namespace XmlReader::testing

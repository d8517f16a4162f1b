// What the fuzzer does with one input, shared with the regression test that
// replays the inputs it found: parse, and on success use the tree the way the
// SVG side does. A ParsingException is a clean refusal; anything else (or a
// crash, a leak, a sanitizer report) is a fault.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "xml/parser.h"
#include "xml/parsing_exception.h"

namespace XmlReader::fuzzing {

// Returns whether the input parsed.
inline bool ExerciseParse(const char* data, std::size_t size) {
  std::unique_ptr<Document> document;
  try {
    document = Parse(data, size);
  } catch (const ParsingException&) {
    return false;
  }
  std::string text;
  for (const auto& [name, replacement] : document->entities()) document->FindEntity(name, text);
  document->GetText();
  std::vector<const Element*> pending{document->root()};
  while (!pending.empty()) {
    const Element* element = pending.back();
    pending.pop_back();
    for (const auto& attribute : element->attributes()) attribute->GetText();
    for (const auto& child : element->children()) {
      if (child->IsKind(NodeKind::Element)) pending.push_back(static_cast<const Element*>(child));
    }
  }
  document->root()->GetText(true);
  document->Clone(nullptr);
  return true;
}

}  // namespace XmlReader::fuzzing

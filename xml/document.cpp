/*
 * Answers text, root and entity queries on a document node and copies the values it holds beside
 * its children.
 */
#include "xml/document.h"

#include "xml/whitespace.h"

namespace XmlReader {

std::string Document::GetValue() const { return {}; }

std::string Document::GetText() const {
  std::string text;
  for (const Node* child : children()) text += child->GetText();
  NormalizeWhitespace(text);
  return text;
}

const Element* Document::root() const noexcept {
  for (const Node* child : children()) {
    if (child->IsKind(NodeKind::Element)) return static_cast<const Element*>(child);
  }
  return nullptr;
}

void Document::DeclareEntity(std::string_view name, std::string text) {
  entities_.insert_or_assign(std::string(name), std::move(text));
}

bool Document::FindEntity(std::string_view name, std::string& text) const {
  // EntityTable's std::less<> lets the view be looked up without building a std::string.
  const auto found = entities_.find(name);
  if (found == entities_.end()) return false;
  // An external entity is a hit with empty text, so only the return value tells it from an unknown
  // name.
  text = found->second;
  return true;
}

std::unique_ptr<ParentNode> Document::CloneWithoutChildren(ParentNode* newParent) const {
  auto copy = MakeAttached<Document>(newParent);
  copy->version_ = version_;
  copy->encoding_ = encoding_;
  copy->standalone_ = standalone_;
  copy->entities_ = entities_;
  return copy;
}

}  // namespace XmlReader

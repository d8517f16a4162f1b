/*
 * Copies leaf nodes by building a new node of the same type from the stored bytes and passing the
 * new parent to MakeAttached.
 */
#include "xml/character_data.h"

namespace XmlReader {

std::unique_ptr<Node> Text::Clone(ParentNode* newParent) const {
  return MakeAttached<Text>(newParent, value());
}

std::unique_ptr<Node> Comment::Clone(ParentNode* newParent) const {
  return MakeAttached<Comment>(newParent, value());
}

std::unique_ptr<Node> CDataSection::Clone(ParentNode* newParent) const {
  return MakeAttached<CDataSection>(newParent, value());
}

std::unique_ptr<Node> ProcessingInstruction::Clone(ParentNode* newParent) const {
  // The target is stored apart from the data, so both are handed on.
  return MakeAttached<ProcessingInstruction>(newParent, GetName(), value());
}

}  // namespace XmlReader

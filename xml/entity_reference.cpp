/*
 * Copies references; a character reference passes on both numbers, since the modulo-256 byte
 * cannot give back the code point.
 */
#include "xml/entity_reference.h"

namespace XmlReader {

std::unique_ptr<Node> CharReference::Clone(ParentNode* newParent) const {
  return MakeAttached<CharReference>(newParent, value(), codePoint_);
}

std::unique_ptr<Node> NamedEntityReference::Clone(ParentNode* newParent) const {
  return MakeAttached<NamedEntityReference>(newParent, GetName());
}

}  // namespace XmlReader

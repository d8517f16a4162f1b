#include "xml/character_data.h"

namespace XmlReader {

const std::string& Text::GetName() const noexcept {
  static const std::string name = "#text";
  return name;
}

const std::string& Comment::GetName() const noexcept {
  static const std::string name = "#comment";
  return name;
}

const std::string& CDataSection::GetName() const noexcept {
  static const std::string name = "#cdata-section";
  return name;
}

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
  return MakeAttached<ProcessingInstruction>(newParent, GetName(), value());
}

}  // namespace XmlReader

/*
 * Gives attributes their text and keeps an element's attributes in a list apart from its children.
 * Cloning, reversing and releasing therefore handle that list here and leave the children to
 * ParentNode. An attribute gets its parent as it enters the list.
 */
#include "xml/element.h"

#include "xml/whitespace.h"

namespace XmlReader {

std::string Attribute::GetValue() const { return GetText(); }

std::string Attribute::GetText() const {
  std::string text;
  for (const Node* child : children()) text += child->GetText();
  // Lets an xml:space value of " preserve " compare equal to "preserve" in Reader::ReadAttribute.
  TrimWhitespace(text);
  return text;
}

std::unique_ptr<ParentNode> Attribute::CloneWithoutChildren(ParentNode* newParent) const {
  return MakeAttached<Attribute>(newParent, GetName());
}

// Attributes and children go before the element itself, without recursion.
Element::~Element() { ReleaseDescendants(); }

std::string Element::GetValue() const { return {}; }

std::string Element::GetText() const { return GetText(false); }

Attribute& Element::AppendAttribute(std::unique_ptr<Attribute> attribute) {
  Attach(*attribute, this);
  attributes_.push_back(std::move(attribute));
  return *attributes_.back();
}

void Element::AppendAttributes(AttributeList& attributes) {
  // Parents are set first, as splice empties the list being walked.
  for (Attribute* attribute : attributes) Attach(*attribute, this);
  attributes_.splice(attributes);
}

std::unique_ptr<ParentNode> Element::CloneWithoutChildren(ParentNode* newParent) const {
  auto copy = MakeAttached<Element>(newParent, GetName());
  // Copied by hand, since AppendAttribute does not look at xml:space.
  copy->preserveSpace_ = preserveSpace_;
  for (const Attribute* attribute : attributes_) {
    std::unique_ptr<Node> attributeCopy = attribute->Clone(copy.get());
    copy->AppendAttribute(std::unique_ptr<Attribute>(static_cast<Attribute*>(attributeCopy.release())));
  }
  return copy;
}

void Element::ReverseOwnedLists() noexcept {
  ParentNode::ReverseOwnedLists();
  attributes_.reverse();
}

Node* Element::NextToRelease() const noexcept {
  if (!attributes_.empty()) return attributes_.back();
  return ParentNode::NextToRelease();
}

// Must pick the same list as NextToRelease, or a node other than the one it returned would be
// destroyed.
void Element::DropNextToRelease() noexcept {
  if (!attributes_.empty()) {
    attributes_.pop_back();
  } else {
    ParentNode::DropNextToRelease();
  }
}

}  // namespace XmlReader

// Elements and their attributes. An element owns its attributes (document
// order, duplicates kept) and its children; its text content is flattened
// with the <STRING>, <TSPAN> and <TREF> markers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "xml/parent_node.h"

namespace XmlReader {

// name="value": the value is held as children, after parsing exactly one Text
// child with the raw bytes between the quotes.
class Attribute final : public ParentNode {
 public:
  explicit Attribute(std::string_view name) : ParentNode(name) {}

  // Same as GetText.
  std::string GetValue() const override;
  // The children's texts run together, with leading and trailing white space
  // removed; references and inner white space stay as written.
  std::string GetText() const override;
  bool IsKind(NodeKind kind) const override { return kind == NodeKind::Attribute; }

 private:
  std::unique_ptr<ParentNode> CloneWithoutChildren(ParentNode* newParent) const override;
};

using AttributeList = OwnedList<Attribute>;

class Element final : public ParentNode {
 public:
  explicit Element(std::string_view name) : ParentNode(name) {}
  ~Element() override;

  // Always empty.
  std::string GetValue() const override;
  // GetText(false).
  std::string GetText() const override;
  // The marker encoding of the text content. For each child in order: a Text
  // child gives <STRING>its bytes</STRING>; a tspan element <TSPAN>its own
  // GetText(preserveAll)</TSPAN>; a tref element <TREF></TREF>; anything else
  // (other elements, comments, CDATA, PIs, references) nothing. Unless
  // preserveAll or preserveSpace() holds, the whole result, markers included,
  // then goes through NormalizeWhitespace. tspan elements nested deeper than
  // kMaxNestingDepth below this one contribute nothing.
  std::string GetText(bool preserveAll) const;
  bool IsKind(NodeKind kind) const override { return kind == NodeKind::Element; }

  // The attributes in document order.
  const AttributeList& attributes() const noexcept { return attributes_; }
  // Takes ownership, adds the attribute at the end and makes this its parent.
  Attribute& AppendAttribute(std::unique_ptr<Attribute> attribute);
  // Appends every attribute of attributes in order and leaves it empty.
  void AppendAttributes(AttributeList& attributes);

  // Whether this element itself carries xml:space with the text "preserve".
  bool preserveSpace() const noexcept { return preserveSpace_; }
  void SetPreserveSpace(bool preserve) noexcept { preserveSpace_ = preserve; }

 private:
  // Appends the encoding of the children to out, collapsing white space in
  // text runs when collapse holds; depth is 1 for the element asked.
  void AppendMarkedText(std::string& out, bool preserveAll, bool collapse, std::int32_t depth) const;
  std::unique_ptr<ParentNode> CloneWithoutChildren(ParentNode* newParent) const override;
  void ReverseOwnedLists() noexcept override;
  Node* NextToRelease() const noexcept override;
  void DropNextToRelease() noexcept override;

  AttributeList attributes_;
  bool preserveSpace_ = false;
};

}  // namespace XmlReader

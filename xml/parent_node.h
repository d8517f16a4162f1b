// Nodes that own an ordered list of children: attributes, elements and the
// document. Deleting and cloning walk the tree without recursion, so a tree of
// any depth or width is safe to tear down or copy.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <utility>

#include "xml/byte_string.h"
#include "xml/character_data.h"
#include "xml/node.h"
#include "xml/owned_list.h"

namespace XmlReader {

using NodeList = OwnedList<Node>;

class ParentNode : public Node {
 public:
  ~ParentNode() override;

  std::string_view GetName() const noexcept final { return name_; }

  // The children in document order.
  const NodeList& children() const noexcept { return children_; }

  // Takes ownership, adds the node at the end of children and makes this its
  // parent; returns the appended node.
  template <std::derived_from<Node> Appended>
  Appended& AppendChild(std::unique_ptr<Appended> node) {
    Appended& appended = *node;
    Adopt(std::move(node));
    return appended;
  }
  // Appends every node of nodes in order, allocating once, and leaves nodes
  // empty (with its room kept for reuse).
  void AppendChildren(NodeList& nodes);
  // Appends a new Text node holding bytes, even when there are none; text is
  // never merged into an earlier Text node.
  Text& AppendText(std::string_view bytes);

  // Copies this node and its descendants, without recursion.
  std::unique_ptr<Node> Clone(ParentNode* newParent) const final;

 protected:
  explicit ParentNode(std::string_view name) : name_(name) {}

  // Deletes every node this one owns, in list order and depth first, with no
  // recursion and no allocation: each list is reversed when the walk enters
  // its node, consumed from the back, and the walk climbs back up through the
  // parent pointers (each the owner). Classes owning more lists call it from
  // their own destructor.
  void ReleaseDescendants() noexcept;

  // The walk's view of what a node owns; classes with further owned lists
  // extend all three (an Element releases its attributes, then its children).
  virtual void ReverseOwnedLists() noexcept;
  virtual Node* NextToRelease() const noexcept;
  virtual void DropNextToRelease() noexcept;

 private:
  ParentNode* AsParentNode() noexcept final { return this; }
  const ParentNode* AsParentNode() const noexcept final { return this; }
  // A copy of this node without children (with whatever else it owns).
  virtual std::unique_ptr<ParentNode> CloneWithoutChildren(ParentNode* newParent) const = 0;
  void Adopt(std::unique_ptr<Node> node);

  ByteString name_;
  NodeList children_;
};

}  // namespace XmlReader

// Base of the document tree: every node has a kind, a name and a parent, and
// answers the same five virtual operations. The tree is ordinary heap objects
// with owning pointers; a ParentNode owns its children.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace XmlReader {

class ParentNode;

// Node type numbers of the W3C DOM (Level 1, 1.2).
enum class NodeKind : std::int32_t {
  Element = 1,
  Attribute = 2,
  Text = 3,
  CDataSection = 4,
  EntityReference = 5,
  ProcessingInstruction = 7,
  Comment = 8,
  Document = 9,
};

class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // The node value (see each class); byte strings, never decoded.
  virtual std::string GetValue() const = 0;
  // The text content (see each class).
  virtual std::string GetText() const = 0;
  // Whether kind is this node's own kind.
  virtual bool IsKind(NodeKind kind) const;
  // A deep copy whose parent is newParent; the caller owns it and may append
  // it anywhere (appending sets the parent again).
  virtual std::unique_ptr<Node> Clone(ParentNode* newParent) const = 0;

  // Tag name, attribute name, PI target, entity name, or "#text" and the like.
  // Nodes of the fixed names hold no name of their own.
  virtual std::string_view GetName() const noexcept = 0;
  // The node that owns this one (an attribute's element); null for a document
  // or a node not yet appended.
  const ParentNode* parent() const noexcept { return parent_; }

 protected:
  Node() = default;

  // Records the owner; every append and clone goes through here, so that the
  // parent of an owned node is always its owner.
  static void Attach(Node& node, ParentNode* parent) noexcept { node.parent_ = parent; }
  // A new node of type Created, built from arguments and given parent.
  template <class Created, class... Arguments>
  static std::unique_ptr<Created> MakeAttached(ParentNode* parent, Arguments&&... arguments) {
    auto node = std::make_unique<Created>(std::forward<Arguments>(arguments)...);
    Attach(*node, parent);
    return node;
  }

 private:
  friend class ParentNode;
  // Lets tree walks tell parents from leaves without dynamic_cast.
  virtual ParentNode* AsParentNode() noexcept { return nullptr; }
  virtual const ParentNode* AsParentNode() const noexcept { return nullptr; }

  ParentNode* parent_ = nullptr;
};

}  // namespace XmlReader

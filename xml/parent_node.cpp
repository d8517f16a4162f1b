/*
 * Every append sets the parent link as the list takes the node. Release relies on that link to
 * climb from an emptied node to its owner, deleting from the back of reversed lists. Clone instead
 * keeps a heap stack of source and copy pairs whose children remain to be copied.
 */
#include "xml/parent_node.h"

#include <vector>

namespace XmlReader {

// Virtual calls from here reach this class's versions, so only children_ is released.
ParentNode::~ParentNode() { ReleaseDescendants(); }

Text& ParentNode::AppendText(std::string_view bytes) {
  return AppendChild(std::make_unique<Text>(bytes));
}

void ParentNode::AppendChildren(NodeList& nodes) {
  // This must precede splice, which leaves nodes empty.
  for (Node* node : nodes) Attach(*node, this);
  children_.splice(nodes);
}

void ParentNode::Adopt(std::unique_ptr<Node> node) {
  Attach(*node, this);
  children_.push_back(std::move(node));
}

void ParentNode::ReverseOwnedLists() noexcept { children_.reverse(); }

Node* ParentNode::NextToRelease() const noexcept { return children_.empty() ? nullptr : children_.back(); }

void ParentNode::DropNextToRelease() noexcept { children_.pop_back(); }

void ParentNode::ReleaseDescendants() noexcept {
  ReverseOwnedLists();
  ParentNode* current = this;
  for (;;) {
    Node* next = current->NextToRelease();
    if (next == nullptr) {
      if (current == this) return;
      // current owns nothing any more: its owner deletes it, and its
      // destructor finds nothing left to walk.
      current = current->parent_;
      // Lists shrink from the back, so the owner's last item is still current.
      current->DropNextToRelease();
      continue;
    }
    ParentNode* inner = next->AsParentNode();
    if (inner != nullptr && inner->NextToRelease() != nullptr) {
      inner->ReverseOwnedLists();
      current = inner;
    } else {
      current->DropNextToRelease();
    }
  }
}

std::unique_ptr<Node> ParentNode::Clone(ParentNode* newParent) const {
  std::unique_ptr<ParentNode> copy = CloneWithoutChildren(newParent);
  struct Pending {
    const ParentNode* source;
    ParentNode* copy;
  };
  std::vector<Pending> pending{{this, copy.get()}};
  while (!pending.empty()) {
    // Copied, since pop_back and push_back would invalidate a reference.
    const Pending next = pending.back();
    pending.pop_back();
    for (const Node* child : next.source->children_) {
      if (const ParentNode* parent = std::as_const(*child).AsParentNode()) {
        ParentNode& childCopy = next.copy->AppendChild(parent->CloneWithoutChildren(next.copy));
        // Stack order decides only which parent is filled first; each child list is filled in one
        // pass.
        pending.push_back({parent, &childCopy});
      } else {
        next.copy->AppendChild(child->Clone(next.copy));
      }
    }
  }
  return copy;
}

}  // namespace XmlReader

#include "xml/parent_node.h"

namespace XmlReader {

ParentNode::~ParentNode() { ReleaseDescendants(); }

Text& ParentNode::AppendText(std::string_view bytes) {
  return AppendChild(std::make_unique<Text>(bytes));
}

void ParentNode::Adopt(std::unique_ptr<Node> node) {
  Attach(*node, this);
  children_.push_back(std::move(node));
}

Node* ParentNode::LastOwnedNode() const noexcept {
  return children_.empty() ? nullptr : children_.back().get();
}

void ParentNode::DropLastOwnedNode() noexcept { children_.pop_back(); }

void ParentNode::ReleaseDescendants() noexcept {
  ParentNode* current = this;
  for (;;) {
    Node* last = current->LastOwnedNode();
    if (last == nullptr) {
      if (current == this) return;
      // current owns nothing any more: its owner can delete it without the
      // destructor having anything left to walk.
      current = current->parent_;
      current->DropLastOwnedNode();
      continue;
    }
    ParentNode* inner = last->AsParentNode();
    if (inner != nullptr && inner->LastOwnedNode() != nullptr) {
      current = inner;
    } else {
      current->DropLastOwnedNode();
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
    const Pending next = pending.back();
    pending.pop_back();
    for (const auto& child : next.source->children_) {
      if (const ParentNode* parent = std::as_const(*child).AsParentNode()) {
        ParentNode& childCopy = next.copy->AppendChild(parent->CloneWithoutChildren(next.copy));
        pending.push_back({parent, &childCopy});
      } else {
        next.copy->AppendChild(child->Clone(next.copy));
      }
    }
  }
  return copy;
}

}  // namespace XmlReader

// Leaf nodes that hold character data: text, comments, CDATA sections and
// processing instructions. Value and text are the bytes as written.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "xml/byte_string.h"
#include "xml/node.h"

namespace XmlReader {

class CharacterData : public Node {
 public:
  std::string GetValue() const override { return std::string(value_.view()); }
  std::string GetText() const override { return GetValue(); }
  // The stored bytes, without a copy.
  std::string_view value() const noexcept { return value_; }

 protected:
  explicit CharacterData(std::string_view value) : value_(value) {}

 private:
  ByteString value_;
};

// Character data of an element or an attribute; named "#text".
class Text final : public CharacterData {
 public:
  explicit Text(std::string_view value) : CharacterData(value) {}
  std::string_view GetName() const noexcept override { return "#text"; }
  bool IsKind(NodeKind kind) const override { return kind == NodeKind::Text; }
  std::unique_ptr<Node> Clone(ParentNode* newParent) const override;
};

// The bytes between <!-- and -->; named "#comment".
class Comment final : public CharacterData {
 public:
  explicit Comment(std::string_view value) : CharacterData(value) {}
  std::string_view GetName() const noexcept override { return "#comment"; }
  bool IsKind(NodeKind kind) const override { return kind == NodeKind::Comment; }
  std::unique_ptr<Node> Clone(ParentNode* newParent) const override;
};

// The bytes between <![CDATA[ and ]]>; named "#cdata-section".
class CDataSection final : public CharacterData {
 public:
  explicit CDataSection(std::string_view value) : CharacterData(value) {}
  std::string_view GetName() const noexcept override { return "#cdata-section"; }
  bool IsKind(NodeKind kind) const override { return kind == NodeKind::CDataSection; }
  std::unique_ptr<Node> Clone(ParentNode* newParent) const override;
};

// <?target data?>: named by its target, the data is its value.
class ProcessingInstruction final : public CharacterData {
 public:
  ProcessingInstruction(std::string_view target, std::string_view data) : CharacterData(data), target_(target) {}
  std::string_view GetName() const noexcept override { return target_; }
  bool IsKind(NodeKind kind) const override { return kind == NodeKind::ProcessingInstruction; }
  std::unique_ptr<Node> Clone(ParentNode* newParent) const override;

 private:
  ByteString target_;
};

}  // namespace XmlReader

// References in element content (&#65; &#x41; &name;). The reader never
// expands them: a character reference keeps its number modulo 256, a named one
// only its name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "xml/byte_string.h"
#include "xml/node.h"

namespace XmlReader {

class EntityReference : public Node {
 public:
  // One byte: the value (a NUL byte for a named reference).
  std::string GetValue() const override { return std::string(1, static_cast<char>(value_)); }
  std::string GetText() const override { return GetValue(); }
  bool IsKind(NodeKind kind) const override { return kind == NodeKind::EntityReference; }
  std::uint8_t value() const noexcept { return value_; }

 protected:
  explicit EntityReference(std::uint8_t value) : value_(value) {}

 private:
  std::uint8_t value_;
};

// &#digits; or &#xhex;: unnamed, the value is the number modulo 256.
class CharReference final : public EntityReference {
 public:
  CharReference(std::uint8_t value, std::uint32_t codePoint) : EntityReference(value), codePoint_(codePoint) {}
  std::string_view GetName() const noexcept override { return {}; }
  std::unique_ptr<Node> Clone(ParentNode* newParent) const override;
  // The whole number, for element text (0x110000 for any number beyond
  // the last Unicode scalar value).
  std::uint32_t codePoint() const noexcept { return codePoint_; }

 private:
  std::uint32_t codePoint_;
};

// &name;: named by the entity, value 0; the name is not looked up.
class NamedEntityReference final : public EntityReference {
 public:
  explicit NamedEntityReference(std::string_view name) : EntityReference(0), name_(name) {}
  std::string_view GetName() const noexcept override { return name_; }
  std::unique_ptr<Node> Clone(ParentNode* newParent) const override;

 private:
  ByteString name_;
};

}  // namespace XmlReader

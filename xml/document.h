// The document node: owns the whole tree, the XML declaration's values and
// the general entities of the internal subset. Including this header gives
// every node class.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "xml/character_data.h"
#include "xml/element.h"
#include "xml/entity_reference.h"
#include "xml/parent_node.h"

namespace XmlReader {

// General entities of the internal subset: name to replacement text, names
// compared byte by byte. The text is the entity value as written, its
// references left unexpanded and its line ends (CR LF, lone CR) read as LF;
// an external entity has an empty text.
using EntityTable = std::map<std::string, std::string, std::less<>>;

class Document final : public ParentNode {
 public:
  Document() : ParentNode("#document") {}

  // Always empty.
  std::string GetValue() const override;
  // The children's texts run together, then NormalizeWhitespace.
  std::string GetText() const override;
  bool IsKind(NodeKind kind) const override { return kind == NodeKind::Document; }

  // The root element: the document's first element child (a parsed document
  // has exactly one); null when there is none.
  const Element* root() const noexcept;

  // From the XML declaration; "1.0", "UTF-8" and true when it says nothing.
  // The encoding is recorded, never applied.
  const std::string& version() const noexcept { return version_; }
  const std::string& encoding() const noexcept { return encoding_; }
  bool standalone() const noexcept { return standalone_; }
  void SetVersion(std::string_view version) { version_ = version; }
  void SetEncoding(std::string_view encoding) { encoding_ = encoding; }
  void SetStandalone(bool standalone) noexcept { standalone_ = standalone; }

  const EntityTable& entities() const noexcept { return entities_; }
  // Enters or replaces an entity: a later declaration of a name wins.
  void DeclareEntity(std::string_view name, std::string text);
  // On a hit copies the replacement text into text and returns true;
  // otherwise returns false and leaves text alone.
  bool FindEntity(std::string_view name, std::string& text) const;

 private:
  std::unique_ptr<ParentNode> CloneWithoutChildren(ParentNode* newParent) const override;

  std::string version_ = "1.0";
  std::string encoding_ = "UTF-8";
  bool standalone_ = true;
  EntityTable entities_;
};

}  // namespace XmlReader

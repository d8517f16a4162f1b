// The marker encoding of element text, read by the text records and cut apart
// again by the text conversion.
//
// By definition each element encodes its children, tspans recursively, and
// normalises its own result unless preservation applies. Built that way, text
// nested n tspans deep would be copied and normalised n times. One pass into
// one string gives the same bytes: every non-empty result begins with a
// marker's < and ends with a marker's >, so trimming never removes anything;
// white-space runs never cross a marker, so collapsing a tspan's part and
// then the whole again is collapsing once; hence a text run is collapsed
// exactly when some element from this one down to the run's own normalises.
//
// A run of character data is what stands between two pieces of markup:
// text, CDATA sections, and references, which give their characters (a
// character reference its code point in UTF-8, the five predefined entities
// their character). Other named entities give nothing, as they are never
// expanded.
#include <array>
#include <string_view>

#include "xml/character_data.h"
#include "xml/element.h"
#include "xml/entity_reference.h"
#include "xml/limits.h"
#include "xml/whitespace.h"

namespace XmlReader {
namespace {

constexpr std::string_view kStringOpen = "<STRING>";
constexpr std::string_view kStringClose = "</STRING>";
constexpr std::string_view kTspanOpen = "<TSPAN>";
constexpr std::string_view kTspanClose = "</TSPAN>";
constexpr std::string_view kTref = "<TREF></TREF>";

// Appends bytes with every run of white space as one space; `inRun` carries
// the state from one piece of a run to the next.
void AppendCollapsed(std::string& out, std::string_view bytes, bool& inRun) {
  for (const char byte : bytes) {
    const bool white = IsWhitespace(static_cast<unsigned char>(byte));
    if (!white || !inRun) out += white ? ' ' : byte;
    inRun = white;
  }
}

struct PredefinedEntity {
  std::string_view name;
  std::string_view character;
};
constexpr std::array<PredefinedEntity, 5> kPredefinedEntities = {
    {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}}};

// UTF-8 of a Unicode scalar value; nothing for NUL, surrogates and numbers
// beyond Unicode.
std::string_view EncodeCodePoint(std::uint32_t value, std::array<char, 4>& bytes) {
  if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return {};
  if (value < 0x80) {
    bytes[0] = static_cast<char>(value);
    return {bytes.data(), 1};
  }
  if (value < 0x800) {
    bytes[0] = static_cast<char>(0xC0 | (value >> 6));
    bytes[1] = static_cast<char>(0x80 | (value & 0x3F));
    return {bytes.data(), 2};
  }
  if (value < 0x10000) {
    bytes[0] = static_cast<char>(0xE0 | (value >> 12));
    bytes[1] = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (value & 0x3F));
    return {bytes.data(), 3};
  }
  bytes[0] = static_cast<char>(0xF0 | (value >> 18));
  bytes[1] = static_cast<char>(0x80 | ((value >> 12) & 0x3F));
  bytes[2] = static_cast<char>(0x80 | ((value >> 6) & 0x3F));
  bytes[3] = static_cast<char>(0x80 | (value & 0x3F));
  return {bytes.data(), 4};
}

bool IsCharacterData(const Node& node) {
  return node.IsKind(NodeKind::Text) || node.IsKind(NodeKind::CDataSection) ||
         node.IsKind(NodeKind::EntityReference);
}

// The characters one piece of a run contributes.
std::string_view CharactersOf(const Node& node, std::array<char, 4>& scratch) {
  if (node.IsKind(NodeKind::Text)) return static_cast<const Text&>(node).value();
  if (node.IsKind(NodeKind::CDataSection)) return static_cast<const CDataSection&>(node).value();
  if (const auto* character = dynamic_cast<const CharReference*>(&node)) {
    return EncodeCodePoint(character->codePoint(), scratch);
  }
  for (const PredefinedEntity& entity : kPredefinedEntities) {
    if (node.GetName() == entity.name) return entity.character;
  }
  return {};
}

}  // namespace

std::string Element::GetText(bool preserveAll) const {
  std::string result;
  AppendMarkedText(result, preserveAll, !preserveAll && !preserveSpace_, 1);
  return result;
}

void Element::AppendMarkedText(std::string& out, bool preserveAll, bool collapse, std::int32_t depth) const {
  bool inCharacterRun = false;
  bool inWhiteSpace = false;
  for (const Node* child : children()) {
    if (IsCharacterData(*child)) {
      if (!inCharacterRun) {
        out += kStringOpen;
        inCharacterRun = true;
        inWhiteSpace = false;
      }
      std::array<char, 4> scratch;
      const std::string_view characters = CharactersOf(*child, scratch);
      if (collapse) {
        AppendCollapsed(out, characters, inWhiteSpace);
      } else {
        out += characters;
      }
      continue;
    }
    if (inCharacterRun) out += kStringClose;
    inCharacterRun = false;
    if (child->IsKind(NodeKind::Element)) {
      const auto& element = static_cast<const Element&>(*child);
      const std::string_view name = element.GetName();
      if (name == "tspan" && depth < kMaxNestingDepth) {
        out += kTspanOpen;
        element.AppendMarkedText(out, preserveAll, collapse || (!preserveAll && !element.preserveSpace_), depth + 1);
        out += kTspanClose;
      } else if (name == "tref") {
        out += kTref;
      }
    }
  }
  if (inCharacterRun) out += kStringClose;
}

}  // namespace XmlReader

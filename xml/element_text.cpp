// The marker encoding of element text, read by the text records and cut apart
// again by the text conversion.
#include <string_view>

#include "xml/element.h"
#include "xml/limits.h"
#include "xml/whitespace.h"

namespace XmlReader {
namespace {

constexpr std::string_view kStringOpen = "<STRING>";
constexpr std::string_view kStringClose = "</STRING>";
constexpr std::string_view kTspanOpen = "<TSPAN>";
constexpr std::string_view kTspanClose = "</TSPAN>";
constexpr std::string_view kTref = "<TREF></TREF>";

}  // namespace

std::string Element::GetText(bool preserveAll) const { return TextAtDepth(preserveAll, 1); }

std::string Element::TextAtDepth(bool preserveAll, std::int32_t depth) const {
  std::string result;
  for (const Node* child : children()) {
    if (child->IsKind(NodeKind::Text)) {
      result += kStringOpen;
      result += static_cast<const Text&>(*child).value();
      result += kStringClose;
    } else if (child->IsKind(NodeKind::Element)) {
      const std::string_view name = child->GetName();
      if (name == "tspan" && depth < kMaxNestingDepth) {
        result += kTspanOpen;
        result += static_cast<const Element&>(*child).TextAtDepth(preserveAll, depth + 1);
        result += kTspanClose;
      } else if (name == "tref") {
        result += kTref;
      }
    }
  }
  if (!preserveAll && !preserveSpace_) NormalizeWhitespace(result);
  return result;
}

}  // namespace XmlReader

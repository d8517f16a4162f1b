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

// Appends bytes with every run of white space as one space.
void AppendCollapsed(std::string& out, std::string_view bytes) {
  bool inRun = false;
  for (const char byte : bytes) {
    const bool white = IsWhitespace(static_cast<unsigned char>(byte));
    if (!white || !inRun) out += white ? ' ' : byte;
    inRun = white;
  }
}

}  // namespace

std::string Element::GetText(bool preserveAll) const {
  std::string result;
  AppendMarkedText(result, preserveAll, !preserveAll && !preserveSpace_, 1);
  return result;
}

void Element::AppendMarkedText(std::string& out, bool preserveAll, bool collapse, std::int32_t depth) const {
  for (const Node* child : children()) {
    if (child->IsKind(NodeKind::Text)) {
      out += kStringOpen;
      const std::string_view value = static_cast<const Text&>(*child).value();
      if (collapse) {
        AppendCollapsed(out, value);
      } else {
        out += value;
      }
      out += kStringClose;
    } else if (child->IsKind(NodeKind::Element)) {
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
}

}  // namespace XmlReader

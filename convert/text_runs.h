// The runs of a text element. A text's stored string holds its whole
// content in the marker encoding of the document tree: each piece of
// character data as <STRING>...</STRING>, each tspan child as
// <TSPAN>...</TSPAN> around the tspan's own content, each tref child as
// <TREF></TREF>. A run is one <STRING> segment, owned by the innermost tspan
// around it (or the text itself), or one <TREF> marker, owned by its tref.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "svgread/load_context.h"

namespace svgfilter::convert {

struct TextRun {
  std::string_view characters;  // the segment's bytes; empty for a tref run
  std::int32_t ownerType = 0;   // svgread::kTextElement, kTspanElement or kTrefElement
  std::int32_t owner = -1;      // the owner's entry
};

// Yields the runs of one text entry in the order they occur in its string
// (which is document order). Markers are matched to entries by the tree:
// the k-th <TSPAN> inside a container is its k-th tspan child, so a tspan
// or tref that the string does not show (one inside an a or a textPath)
// never takes another's run. Allocates nothing.
class TextRunScanner {
 public:
  // `subtreeEnd` is the index after the text's last descendant.
  TextRunScanner(const svgread::SvgLoadContext& context, std::int32_t text, std::int32_t subtreeEnd) noexcept;

  // The next run; false after the last.
  bool next(TextRun& run) noexcept;

 private:
  // The first entry after the cursor of the type whose parent is the
  // current container, or -1; the cursor moves onto it.
  std::int32_t nextChild(std::int32_t type) noexcept;

  const svgread::SvgLoadContext& context_;
  std::string_view markup_;
  std::size_t offset_ = 0;
  std::int32_t text_;
  std::int32_t end_;
  std::int32_t container_;  // the text, or the innermost open tspan
  std::int32_t cursor_;     // the last entry matched to a marker
  std::int32_t unmatched_ = 0;  // open <TSPAN> markers that found no entry
};

// The characters a tref takes from the text element its href names: those
// between the first <STRING> of that text's string and the </STRING> that
// follows. Empty when the id names no text, or that text has no string or
// no such pair.
std::string_view referencedText(const svgread::SvgLoadContext& context, std::string_view href) noexcept;

}  // namespace svgfilter::convert

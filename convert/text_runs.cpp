/*
 * Splits a text's marker string into runs while walking the element table in step with it, so that
 * each run is tied to the entry whose style applies. The scanner keeps a byte offset in the
 * string, a cursor in the table and the current container, and all three carry over from one call
 * of next to the following one. A tref run comes out without characters; its owner's href is
 * resolved separately through referencedText. Segments are views into the stored strings and hold
 * only as long as those do.
 */
#include "convert/text_runs.h"

#include "svgread/element_types.h"
#include "svgread/id_and_class_tables.h"
#include "svgread/text_elements.h"

namespace svgfilter::convert {
namespace {

constexpr std::string_view kStringOpen = "<STRING>";
constexpr std::string_view kStringClose = "</STRING>";
constexpr std::string_view kTspanOpen = "<TSPAN>";
constexpr std::string_view kTspanClose = "</TSPAN>";
constexpr std::string_view kTrefOpen = "<TREF>";

// The bytes between the <STRING> that ends at `start` and its </STRING>;
// false when the segment is not closed.
bool segmentAt(std::string_view markup, std::size_t start, std::string_view& segment) {
  const std::size_t end = markup.find(kStringClose, start);
  if (end == std::string_view::npos) return false;
  segment = markup.substr(start, end - start);
  return true;
}

}  // namespace

TextRunScanner::TextRunScanner(const svgread::SvgLoadContext& context, std::int32_t text,
                               std::int32_t subtreeEnd) noexcept
    : context_(context), text_(text), end_(subtreeEnd), container_(text), cursor_(text) {
  // For an entry that is not a text the markup stays empty, and next returns false at once.
  if (const auto* record = context.elements[text].record.get<svgread::SvgTextRecord>()) {
    markup_ = record->text.view();
  }
}

std::int32_t TextRunScanner::nextChild(std::int32_t type) noexcept {
  for (std::int32_t entry = cursor_ + 1; entry < end_; ++entry) {
    const svgread::SvgElementEntry& candidate = context_.elements[entry];
    if (candidate.type == type && candidate.parent == container_) {
      cursor_ = entry;
      return entry;
    }
  }
  // The cursor stays put on failure, so an unmatched marker uses up no entry that a later marker
  // may need.
  return -1;
}

bool TextRunScanner::next(TextRun& run) noexcept {
  while ((offset_ = markup_.find('<', offset_)) != std::string_view::npos) {
    const std::string_view rest = markup_.substr(offset_);
    if (rest.starts_with(kStringOpen)) {
      std::string_view segment;
      // An unclosed segment ends the whole scan, including any markers after it.
      if (!segmentAt(markup_, offset_ + kStringOpen.size(), segment)) break;
      // Jumps past the closing marker: "abc" advances the offset by 8 + 3 + 9 = 20.
      offset_ += kStringOpen.size() + segment.size() + kStringClose.size();
      const bool inText = container_ == text_;
      run = TextRun{segment, inText ? svgread::kTextElement : svgread::kTspanElement, container_};
      return true;
    }
    if (rest.starts_with(kTspanOpen)) {
      offset_ += kTspanOpen.size();
      // Inside an unmatched tspan nothing is looked up, since a nested marker could wrongly claim
      // a child of the outer container; only the depth is counted.
      if (unmatched_ > 0) {
        ++unmatched_;
      } else if (const std::int32_t tspan = nextChild(svgread::kTspanElement); tspan >= 0) {
        container_ = tspan;
      } else {
        ++unmatched_;
      }
      continue;
    }
    if (rest.starts_with(kTspanClose)) {
      offset_ += kTspanClose.size();
      // Closing markers first pay off unmatched openings, which are always nested inside the
      // current container. A surplus one at the text's own level is ignored, so the container
      // never climbs above the text.
      if (unmatched_ > 0) {
        --unmatched_;
      } else if (container_ != text_) {
        container_ = context_.elements[container_].parent;
      }
      continue;
    }
    if (rest.starts_with(kTrefOpen)) {
      offset_ += kTrefOpen.size();
      if (unmatched_ > 0) continue;
      const std::int32_t tref = nextChild(svgread::kTrefElement);
      if (tref < 0) continue;
      run = TextRun{{}, svgread::kTrefElement, tref};
      return true;
    }
    // Not an opening or closing marker handled above, such as </TREF>: step over this '<' and
    // search on.
    ++offset_;
  }
  // Parks the offset at the end so that further calls also return false, even after an unclosed
  // segment.
  offset_ = markup_.size();
  return false;
}

std::string_view referencedText(const svgread::SvgLoadContext& context, std::string_view href) noexcept {
  const std::int32_t index = svgread::findId(context, href);
  if (index < 0 || index >= context.elementCount) return {};
  const auto* text = context.elements[index].record.get<svgread::SvgTextRecord>();
  if (text == nullptr) return {};
  const std::string_view markup = text->text.view();
  const std::size_t open = markup.find(kStringOpen);
  std::string_view segment;
  // Only the first segment is taken and tref markers are not followed, so texts that refer to each
  // other cannot loop here.
  if (open == std::string_view::npos || !segmentAt(markup, open + kStringOpen.size(), segment)) return {};
  return segment;
}

}  // namespace svgfilter::convert

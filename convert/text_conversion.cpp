#include "convert/text_conversion.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>

#include "convert/clip.h"
#include "convert/lengths.h"
#include "convert/text_objects.h"
#include "convert/text_runs.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "svgread/element_types.h"
#include "svgread/text_elements.h"

namespace svgfilter::convert {
namespace {

constexpr std::int32_t kXmlSpacePreserve = 1;

// What the owner of a run brings to it.
struct RunOwner {
  const svgread::SvgPresentation* block = nullptr;
  RunPlacement placement;
  std::int32_t xmlSpace = 0;
  std::string_view characters;
  // A tspan or text segment of one space (what white space between
  // elements collapses to) draws nothing; a tref draws whatever it names.
  bool loneSpaceDrawsNothing = true;
};

// A tspan's or tref's x or y as a list of positions, or null when the
// attribute was not given: the reader then leaves its one default entry, a
// cleared length (0 in), and the run continues from the text position as
// SVG 1.1, 10.5 has it, instead of being drawn at the page's origin. (An
// explicit "0in" reads the same and continues too.)
const GrowArray<svgread::SvgLength>* givenPositions(const svgread::SvgPositionList& list) {
  const bool readerDefault = list.items.count() == 1 && list.items[0].unit == svgread::SvgLengthUnit::kIn &&
                             list.items[0].value == 0.0 && list.items[0].isPercent == 0;
  return readerDefault ? nullptr : &list.items;
}

template <typename Record>
RunPlacement positionedPlacement(const Record& record) {
  return {givenPositions(record.x), givenPositions(record.y), &record.dx.items, &record.dy.items,
          &record.rotate.items, false};
}

RunOwner ownerOf(const svgread::SvgLoadContext& context, const TextRun& run) {
  const svgread::ElementRecord& record = context.elements[run.owner].record;
  RunOwner owner;
  owner.characters = run.characters;
  if (const auto* text = record.get<svgread::SvgTextRecord>()) {
    owner.block = &text->presentation;
    owner.placement = {nullptr, nullptr, &text->dx.items, &text->dy.items, &text->rotate.items, true};
    owner.xmlSpace = text->xmlSpace;
  } else if (const auto* tspan = record.get<svgread::SvgTspanRecord>()) {
    owner.block = &tspan->presentation;
    owner.placement = positionedPlacement(*tspan);
    owner.xmlSpace = tspan->xmlSpace;
  } else if (const auto* tref = record.get<svgread::SvgTrefRecord>()) {
    owner.block = &tref->presentation;
    owner.placement = positionedPlacement(*tref);
    owner.xmlSpace = tref->xmlSpace;
    owner.characters = tref->href.isNull() ? std::string_view{} : referencedText(context, tref->href.view());
    owner.loneSpaceDrawsNothing = false;
  }
  return owner;
}

bool drawsNothing(const RunOwner& owner) {
  return owner.characters.empty() || (owner.loneSpaceDrawsNothing && owner.characters == " ");
}

// The run's bytes as 16-bit characters (UTF-8); under xml:space="preserve"
// line feeds, tabs and carriage returns are kept by the reader and become
// spaces here. kOk or kNoMemory.
std::int32_t charactersOf(std::string_view bytes, bool preserve, std::u16string& characters) noexcept {
  try {
    characters = win32::utf8ToUtf16(bytes);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  if (preserve) {
    std::ranges::replace_if(characters, [](char16_t c) { return c == u'\n' || c == u'\t' || c == u'\r'; }, u' ');
  }
  return kOk;
}

// One run: the owner's paint step, its clip, its objects.
std::int32_t convertRun(ConverterState& state, std::int32_t text, const TextRun& run, Point& position) {
  const RunOwner owner = ownerOf(state.context, run);
  if (owner.block == nullptr) return kOk;
  const Matrix& matrix = state.ownMatrix[text];
  applyPaint(state.paint, *owner.block, state.context, matrix.lengthScale());
  if (drawsNothing(owner)) return kOk;
  if (owner.block->clipPath.kind == svgread::kUrlReference) {
    const std::int32_t clipped = beginClip(state, *owner.block);
    if (clipped != kOk) return clipped;
    state.clipActive = 1;
  }
  const bool preserve = state.context.xmlSpace == kXmlSpacePreserve || owner.xmlSpace == kXmlSpacePreserve;
  std::u16string characters;
  const std::int32_t converted = charactersOf(owner.characters, preserve, characters);
  if (converted != kOk) return converted;
  return addTextObjects(state, matrix, *owner.block, owner.placement, characters, position);
}

// Where the first run starts: the text's x and y, in pixels with its own
// font size.
Point startOf(ConverterState& state, const svgread::SvgTextRecord& text, std::int32_t element) {
  applyPaint(state.paint, text.presentation, state.context, state.ownMatrix[element].lengthScale());
  svgread::SvgLength x = text.x;
  svgread::SvgLength y = text.y;
  toPixels(x, LengthAxis::kHorizontal, LengthMode::kDirectional, state.paint.fontSize, state.viewportWidth,
           state.viewportHeight);
  toPixels(y, LengthAxis::kVertical, LengthMode::kDirectional, state.paint.fontSize, state.viewportWidth,
           state.viewportHeight);
  return Point{x.value, y.value};
}

}  // namespace

std::int32_t convertText(ConverterState& state, std::int32_t element) noexcept {
  if (state.rendered == 0) return kOk;
  const auto* text = state.context.elements[element].record.get<svgread::SvgTextRecord>();
  if (text == nullptr || text->text.isNull()) return kOk;
  Point position = startOf(state, *text, element);
  TextRunScanner runs(state.context, element, state.subtreeEnd[element]);
  std::int32_t result = kOk;
  bool outOfMemory = false;
  for (TextRun run; runs.next(run);) {
    result = convertRun(state, element, run, position);
    outOfMemory = outOfMemory || result == kNoMemory;
  }
  return outOfMemory ? kNoMemory : result;
}

}  // namespace svgfilter::convert

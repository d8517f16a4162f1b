#include "convert/use_conversion.h"

#include <array>
#include <initializer_list>
#include <optional>

#include "convert/convert_document.h"
#include "convert/entry_tables.h"
#include "convert/groups.h"
#include "convert/lengths.h"
#include "convert/viewport.h"
#include "svgfilter/result_codes.h"
#include "svgread/element_types.h"
#include "svgread/id_and_class_tables.h"
#include "svgread/structure_elements.h"

namespace svgfilter::convert {
namespace {

using svgread::SvgLength;

// What a use makes of the element it references.
enum class Target : std::uint8_t {
  kNotDrawn,        // nothing
  kDrawn,           // the element with the use's matrix
  kSymbolViewport,  // and its view box fitted to the use's width and height
  kSvgViewport,     // likewise, the use's width and height replacing the svg's own
};

constexpr auto kTargets = [] {
  std::array<Target, svgread::kSvgElementTypeCount> targets{};
  for (const svgread::SvgElementType type :
       {svgread::kGElement, svgread::kUseElement, svgread::kImageElement, svgread::kPathElement,
        svgread::kRectElement, svgread::kCircleElement, svgread::kEllipseElement, svgread::kLineElement,
        svgread::kPolylineElement, svgread::kPolygonElement, svgread::kTextElement}) {
    targets[type] = Target::kDrawn;
  }
  targets[svgread::kSymbolElement] = Target::kSymbolViewport;
  targets[svgread::kSvgElement] = Target::kSvgViewport;
  return targets;
}();

// Containers whose content is drawn only by reference, if at all (the reading
// stage marks their content not rendered): inside a referenced subtree they
// are passed over whole.
constexpr auto kPassedOver = [] {
  std::array<bool, svgread::kSvgElementTypeCount> passed{};
  for (const svgread::SvgElementType type : {svgread::kDefsElement, svgread::kClipPathElement, svgread::kSymbolElement}) {
    passed[type] = true;
  }
  return passed;
}();

Target targetOf(std::int32_t type) {
  return type >= 0 && type < svgread::kSvgElementTypeCount ? kTargets[static_cast<std::size_t>(type)]
                                                             : Target::kNotDrawn;
}

bool passedOver(std::int32_t type) {
  return type >= 0 && type < svgread::kSvgElementTypeCount && kPassedOver[static_cast<std::size_t>(type)];
}

// One use's expansion: the referenced entry, the matrix that stands for its
// parent's, and the use's width and height in pixels where it gives them
// (0, the default, counts as not given).
struct Expansion {
  std::int32_t target = -1;
  Target kind = Target::kNotDrawn;
  Matrix placement;
  std::optional<double> width;
  std::optional<double> height;
};

double pixels(const ConverterState& state, SvgLength length, LengthAxis axis) {
  toPixels(length, axis, LengthMode::kDirectional, state.paint.fontSize, state.viewportWidth, state.viewportHeight);
  return length.value;
}

std::optional<double> givenSize(const ConverterState& state, const SvgLength& length, LengthAxis axis) {
  if (length.value == 0) return std::nullopt;
  return pixels(state, length, axis);
}

bool subtreeHolds(const ConverterState& state, std::int32_t root, std::int32_t element) {
  return element >= root && element < state.subtreeEnd[root];
}

// Expanding the target would reach the use itself, or a use being expanded
// around it, again.
bool closesACycle(const ConverterState& state, std::int32_t use, std::int32_t target) {
  if (subtreeHolds(state, target, use)) return true;
  for (std::int32_t level = 0; level < state.uses.depth; ++level) {
    if (subtreeHolds(state, target, state.uses.active[static_cast<std::size_t>(level)])) return true;
  }
  return false;
}

// The target's matrices: the placement stands for its parent's.
void placeTarget(ConverterState& state, const Expansion& expansion) {
  Matrix matrix = expansion.placement;
  if (const svgread::SvgTransformList* own = state.context.elements[expansion.target].record.transform()) {
    matrix = matrix * Matrix::fromTransformList(*own);
  }
  state.ownMatrix[expansion.target] = matrix;
  state.childMatrix[expansion.target] = matrix;
}

// A symbol's or an svg's content mapped into the viewport the use sizes
// (SVG 1.1, 5.6): a symbol's at (0, 0), 100% where the use gives no size;
// an svg's at its own x and y, its own size where the use gives none.
void fitViewport(ConverterState& state, const Expansion& expansion) {
  const svgread::ElementRecord& record = state.context.elements[expansion.target].record;
  const auto viewport = [&](ViewportRect rect, const svgread::SvgViewBox& viewBox,
                            const svgread::SvgAspectRatio& aspectRatio) {
    state.childMatrix[expansion.target] =
        state.ownMatrix[expansion.target] * viewportMatrix(rect, viewBox, aspectRatio);
  };
  const auto size = [&](const std::optional<double>& given, const SvgLength& own, LengthAxis axis) {
    return given.value_or(pixels(state, own, axis));
  };
  if (const auto* symbol = record.get<svgread::SvgSymbolRecord>(); symbol != nullptr) {
    viewport({0, 0, size(expansion.width, svgread::kSvgSizeDefault, LengthAxis::kHorizontal),
              size(expansion.height, svgread::kSvgSizeDefault, LengthAxis::kVertical)},
             symbol->viewBox, symbol->preserveAspectRatio);
  } else if (const auto* svg = record.get<svgread::SvgSvgRecord>(); svg != nullptr) {
    viewport({pixels(state, svg->x, LengthAxis::kHorizontal), pixels(state, svg->y, LengthAxis::kVertical),
              size(expansion.width, svg->width, LengthAxis::kHorizontal),
              size(expansion.height, svg->height, LengthAxis::kVertical)},
             svg->viewBox, svg->preserveAspectRatio);
  }
}

// One entry of the referenced subtree, drawn visible. The element keeps
// the first object it produced where it stands (clip paths find their
// outlines by it), not one drawn through the use.
std::int32_t drawEntry(ConverterState& state, const Expansion& expansion, std::int32_t element) {
  if (element == expansion.target) {
    placeTarget(state, expansion);
  } else {
    computeEntryMatrix(state, element);
  }
  state.rendered = 1;
  const std::int32_t firstObject = state.firstObject[element];
  const std::int32_t result = convertElement(state, element);
  state.firstObject[element] = firstObject;
  if (element == expansion.target && expansion.kind != Target::kDrawn) fitViewport(state, expansion);
  return result;
}

// The target's subtree in table order, as the document walk goes, closing
// only the groups it opened itself.
std::int32_t expand(ConverterState& state, const Expansion& expansion) {
  const std::int32_t end = state.subtreeEnd[expansion.target];
  const std::int32_t outerGroups = state.openGroups.count();
  std::int32_t result = kOk;
  for (std::int32_t element = expansion.target; result == kOk && element < end; ++element) {
    if (state.uses.budgetSpent()) break;
    ++state.uses.entriesVisited;
    if (element != expansion.target && passedOver(state.context.elements[element].type)) {
      element = state.subtreeEnd[element] - 1;
      continue;
    }
    result = closeGroupsOutside(state, element, outerGroups);
    if (result == kOk) result = drawEntry(state, expansion, element);
  }
  const std::int32_t closed = closeGroupsOutside(state, -1, outerGroups);
  return result == kOk ? closed : result;
}

}  // namespace

std::int32_t convertUse(ConverterState& state, std::int32_t element) noexcept {
  const auto* use = state.context.elements[element].record.get<svgread::SvgUseRecord>();
  if (use == nullptr || use->href.isNull() || state.rendered == 0 || state.paint.visible == 0) return kOk;
  UseExpansions& uses = state.uses;
  if (uses.depth >= UseExpansions::kMaxDepth || uses.budgetSpent()) return kOk;
  Expansion expansion;
  expansion.target = svgread::findId(state.context, use->href.view());
  if (expansion.target < 0) return kOk;
  expansion.kind = targetOf(state.context.elements[expansion.target].type);
  if (expansion.kind == Target::kNotDrawn || closesACycle(state, element, expansion.target)) return kOk;
  expansion.placement = state.ownMatrix[element] * Matrix::translation(pixels(state, use->x, LengthAxis::kHorizontal),
                                                                       pixels(state, use->y, LengthAxis::kVertical));
  expansion.width = givenSize(state, use->width, LengthAxis::kHorizontal);
  expansion.height = givenSize(state, use->height, LengthAxis::kVertical);
  uses.active[static_cast<std::size_t>(uses.depth++)] = element;
  const std::int32_t result = expand(state, expansion);
  --uses.depth;
  return result;
}

}  // namespace svgfilter::convert

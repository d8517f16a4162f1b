#include "convert/paint.h"

#include <cmath>
#include <string_view>

#include "svgread/kept_children.h"
#include "convert/lengths.h"
#include "svgread/color_names.h"
#include "svgread/element_types.h"
#include "svgread/id_and_class_tables.h"
#include "svgread/values.h"

namespace svgfilter::convert {
namespace {

using svgread::SvgPaint;
using svgread::SvgPresentation;

constexpr std::int32_t kDisplayNone = 16;       // index of "none" in the display keywords
constexpr std::int32_t kVisibilityHidden = 1;   // index of "hidden"
constexpr std::int32_t kFillRuleEvenOdd = 1;    // index of "evenodd"
constexpr std::uint32_t kBlack = 0;

// The pattern ids the writer gives its hatched brushes, by hatch index: a
// fill that refers to one loads as that hatch, in black.
constexpr std::string_view kHatchPatternIds[] = {"brushHorz", "brushVert", "brushDiagForward",
                                                 "brushDiagBack", "brushCross", "brushDiagCross"};

// Dash styles by the dash list's length; a two-number list by its first
// number (5: dash, 2: dot); any other list is solid.
std::int32_t dashStyle(const svgread::SvgLengthList& dashes) {
  if (dashes.kind != svgread::kLengthListItems) return vector::kSolidPen;
  switch (dashes.items.count()) {
    case 6: return vector::kDashDotDotPen;
    case 4: return vector::kDashDotPen;
    case 2:
      if (dashes.items[0].value == 5.0) return vector::kDashPen;
      if (dashes.items[0].value == 2.0) return vector::kDotPen;
      return vector::kSolidPen;
    default: return vector::kSolidPen;
  }
}

// Whole pixels: a width that is not 0 but below 1 (negative ones too) is 1,
// others are cut toward zero.
std::int32_t penWidth(double width) {
  if (width != 0.0 && width < 1.0) return 1;
  return truncateToInt32(width);
}

// The entry a reference names when it is a linear gradient whose first and
// last children are stops; -1 otherwise.
std::int32_t usableLinearGradient(const svgread::SvgLoadContext& context, std::string_view id) {
  const std::int32_t index = svgread::findId(context, id);
  if (index < 0 || index >= context.elementCount) return -1;
  if (context.elements[index].type != svgread::kLinearGradientElement) return -1;
  const svgread::ChildRange stops = svgread::keptChildRange(context, index);
  const auto isStop = [&](std::int32_t child) {
    return child >= 0 && context.elements[child].type == svgread::kStopElement &&
           context.elements[child].record.presentation() != nullptr;
  };
  return isStop(stops.first) && isStop(stops.last) ? index : -1;
}

// Resolves one paint into `color` (or the gradient fields); returns the
// none flag, starting from `none`.
bool resolvePaint(PaintState& state, const SvgPaint& paint, const svgread::SvgLoadContext& context,
                  std::uint32_t& color, bool none) {
  state.gradientActive = 0;
  switch (paint.type) {
    case svgread::kPaintNone:
      return true;
    case svgread::kPaintCurrentColor:
      return false;
    case svgread::kPaintColor: {
      const svgread::ResolvedColor resolved = svgread::resolveColor(paint.color);
      color = resolved.found ? resolved.colorRef : kBlack;
      return !resolved.found;
    }
    case svgread::kPaintReference: {
      const std::int32_t gradient = usableLinearGradient(context, paint.color.text.view());
      if (gradient < 0) {
        color = kBlack;
        return none;
      }
      const svgread::ChildRange stops = svgread::keptChildRange(context, gradient);
      state.gradientActive = 1;
      state.gradientElement = gradient;
      state.gradientStart = stopColor(state, *context.elements[stops.first].record.presentation());
      state.gradientEnd = stopColor(state, *context.elements[stops.last].record.presentation());
      return none;
    }
    default:
      return none;
  }
}

// The hatch index of a fill that refers to one of the writer's patterns, or -1.
std::int32_t hatchOf(const SvgPaint& fill) {
  if (fill.type != svgread::kPaintReference) return -1;
  const std::string_view id = fill.color.text.view();
  for (std::int32_t hatch = 0; hatch < std::int32_t(std::size(kHatchPatternIds)); ++hatch) {
    if (id.starts_with(kHatchPatternIds[hatch])) return hatch;
  }
  return -1;
}

void applyFontSize(PaintState& state, const SvgPresentation& block) {
  if (!(block.fontSize.value > 0)) return;
  // Converted on a copy: an element drawn again (through use) must not see
  // its size converted twice.
  svgread::SvgLength size = block.fontSize;
  toPixels(size, LengthAxis::kVertical, LengthMode::kNonDirectional, 0, 0, 0);
  state.fontSize = truncateToInt32(size.value);
}

void applyStroke(PaintState& state, const SvgPresentation& block, const svgread::SvgLoadContext& context,
                 double lengthScale) {
  const bool none = resolvePaint(state, block.stroke, context, state.strokeColor, true);
  state.pen.colour = state.strokeColor;
  state.pen.style = none ? vector::kNullPen : dashStyle(block.strokeDasharray);
  state.pen.width = penWidth(block.strokeWidth.value * lengthScale);
  if (state.pen.width <= 0) state.pen.style = vector::kNullPen;
}

void applyFill(PaintState& state, const SvgPresentation& block, const svgread::SvgLoadContext& context) {
  const bool none = resolvePaint(state, block.fill, context, state.fillColor, true);
  state.brush.colour = state.fillColor;
  state.brush.style = none ? vector::kHollowBrush : vector::kSolidBrush;
  state.brush.hatch = 0;
  if (const std::int32_t hatch = hatchOf(block.fill); hatch >= 0) {
    state.brush.style = vector::kHatchedBrush;
    state.brush.colour = kBlack;
    state.brush.hatch = hatch;
  }
  state.fillMode = block.fillRule == kFillRuleEvenOdd ? vector::kAlternateFill : vector::kWindingFill;
}

}  // namespace

std::uint32_t stopColor(const PaintState& state, const SvgPresentation& stop) noexcept {
  if (stop.stopColor.type == svgread::kStopCurrentColor) return state.fillColor;
  const svgread::ResolvedColor resolved = svgread::resolveColor(stop.stopColor.color);
  return resolved.found ? resolved.colorRef : kBlack;
}

void applyPaint(PaintState& state, const SvgPresentation& block, const svgread::SvgLoadContext& context,
                double lengthScale) noexcept {
  applyFontSize(state, block);
  applyStroke(state, block, context, lengthScale);
  applyFill(state, block, context);
  state.visible = block.display == kDisplayNone || block.visibility == kVisibilityHidden ? 0 : 1;
}

}  // namespace svgfilter::convert

/*
 * Turns a path element into one poly-draw object. convertPath collects the mapped points in a
 * builder, copies the pen and brush out of the paint state and passes them all to addPolyDraw, so
 * the paint step must already have run for this element. The fill steers two things: whether the
 * outline gets a closing line, and whether pathBrush picks the gradient, the hatch or the solid
 * colour.
 */
#include "convert/path_conversion.h"

#include "convert/lengths.h"
#include "convert/path.h"
#include "convert/poly_draw_builder.h"
#include "convert/shape_conversions.h"
#include "svgfilter/result_codes.h"
#include "svgread/paint_server_elements.h"
#include "svgread/shape_elements.h"

namespace svgfilter::convert {
namespace {

constexpr std::int32_t kFillRuleEvenOdd = 1;  // index of "evenodd"

// A length of the gradient vector: with objectBoundingBox units a fraction
// of the bounding box (a percentage divided by 100), with userSpaceOnUse a
// length in user units.
double gradientCoordinate(const ConverterState& state, svgread::SvgLength length, bool boundingBox,
                          LengthAxis axis) {
  // A percentage and a plain number end up on the same scale: 50% gives 0.5, and so does 0.5. The
  // viewport plays no part here.
  if (boundingBox) return length.isPercent != 0 ? length.value / 100 : length.value;
  // The length is a by-value copy, so a gradient shared by several paths keeps its own units and
  // is converted afresh for each.
  toPixels(length, axis, LengthMode::kDirectional, state.paint.fontSize, state.viewportWidth, state.viewportHeight);
  return length.value;
}

// The gradient's vector into the brush: fractions of the object's bounding
// box, or the user-space points mapped like the path's own.
void setGradientVector(const ConverterState& state, std::int32_t element, vector::BrushRecord& brush) {
  // gradientElement is used as an index unchecked and starts at -1, so this may run only while
  // gradientActive is set.
  const auto* gradient =
      state.context.elements[state.paint.gradientElement].record.get<svgread::SvgLinearGradientRecord>();
  if (gradient == nullptr) return;
  const bool boundingBox = gradient->gradientUnits == svgread::kObjectBoundingBox;
  const Point start{gradientCoordinate(state, gradient->x1, boundingBox, LengthAxis::kHorizontal),
                    gradientCoordinate(state, gradient->y1, boundingBox, LengthAxis::kVertical)};
  const Point end{gradientCoordinate(state, gradient->x2, boundingBox, LengthAxis::kHorizontal),
                  gradientCoordinate(state, gradient->y2, boundingBox, LengthAxis::kVertical)};
  if (boundingBox) {
    brush.gradientUnits = vector::kGradientBoundingBox;
    brush.gradientX1 = start.x;
    brush.gradientY1 = start.y;
    brush.gradientX2 = end.x;
    brush.gradientY2 = end.y;
    return;
  }
  // The same mapping as the path's points, y negation included, keeps the vector aligned with the
  // outline.
  const vector::KernelPoint mappedStart = toKernelPoint(state.ownMatrix[element], start);
  const vector::KernelPoint mappedEnd = toKernelPoint(state.ownMatrix[element], end);
  brush.gradientUnits = vector::kGradientDrawing;
  brush.gradientX1 = mappedStart.x;
  brush.gradientY1 = mappedStart.y;
  brush.gradientX2 = mappedEnd.x;
  brush.gradientY2 = mappedEnd.y;
}

// The brush of a path, from the paint step's result.
vector::BrushRecord pathBrush(const ConverterState& state, std::int32_t element, const svgread::SvgPresentation& block) {
  vector::BrushRecord brush = state.paint.brush;
  if (state.paint.gradientActive != 0) {
    brush.style = vector::kGradientBrush;
    brush.colour = state.paint.gradientStart;
    // For this style the hatch field carries the second colour. A 0x00BBGGRR value fits in 31
    // bits, so the cast cannot turn it negative.
    brush.hatch = static_cast<std::int32_t>(state.paint.gradientEnd);
    setGradientVector(state, element, brush);
  } else if (block.fill.type != svgread::kPaintNone && brush.style != vector::kHatchedBrush) {
    // A brush for fill none, or a hatched one, skips this and is returned as the paint step left
    // it.
    brush.style = vector::kSolidBrush;
    brush.colour = state.paint.fillColor;
  }
  return brush;
}

}  // namespace

std::int32_t convertPath(ConverterState& state, std::int32_t element) noexcept {
  const auto* path = state.context.elements[element].record.get<svgread::SvgPathRecord>();
  if (path == nullptr) return kOk;
  const svgread::SvgPresentation& block = path->presentation;
  vector::PenRecord pen = state.paint.pen;
  if (state.objectFlags() != 0) pen.style |= vector::kNullPen;
  PolyDrawBuilder builder(state.ownMatrix[element]);
  const bool filled = block.fill.type != svgread::kPaintNone;
  if (appendPathData(builder, path->pathData, filled) != kOk) return kNoMemory;
  // The rule is read from the block and travels as a header flag, whereas addPolygon passes
  // paint.fillMode in its record.
  const std::int32_t evenOdd = block.fillRule == kFillRuleEvenOdd ? vector::kEvenOddFlag : 0;
  return addPolyDraw(state, element, builder, pen, pathBrush(state, element, block), evenOdd);
}

}  // namespace svgfilter::convert

#include "convert/path_conversion.h"

#include "convert/path.h"
#include "convert/poly_draw_builder.h"
#include "convert/shape_conversions.h"
#include "svgfilter/result_codes.h"
#include "svgread/shape_elements.h"

namespace svgfilter::convert {
namespace {

constexpr std::int32_t kFillRuleEvenOdd = 1;  // index of "evenodd"

// The brush of a path, from the paint step's result.
vector::BrushRecord pathBrush(const ConverterState& state, const svgread::SvgPresentation& block) {
  vector::BrushRecord brush = state.paint.brush;
  if (state.paint.gradientActive != 0) {
    brush.style = vector::kGradientBrush;
    brush.colour = state.paint.gradientStart;
    brush.hatch = static_cast<std::int32_t>(state.paint.gradientEnd);
    brush.gradientUnits = vector::kGradientLeftToRight;
  } else if (block.fill.type != svgread::kPaintNone && brush.style != vector::kHatchedBrush) {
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
  const std::int32_t evenOdd = block.fillRule == kFillRuleEvenOdd ? vector::kEvenOddFlag : 0;
  return addPolyDraw(state, element, builder, pen, pathBrush(state, block), evenOdd);
}

}  // namespace svgfilter::convert

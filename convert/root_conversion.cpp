/*
 * Prepares the drawing for the content of an svg element. For an entry without a parent it stores
 * the viewport numbers in the state, then sets the extents, the layer and the frame, stopping at
 * the first failure. A nested entry gets a child matrix and a layer instead. Its lengths are
 * resolved against the stored viewport numbers, so the outermost svg has to be converted first.
 */
#include "convert/root_conversion.h"

#include <string_view>

#include "convert/lengths.h"
#include "convert/object_records.h"
#include "convert/poly_draw_builder.h"
#include "convert/viewport.h"
#include "platform/vector_kernel/drawing.h"
#include "svgfilter/result_codes.h"
#include "svgread/structure_elements.h"

namespace svgfilter::convert {
namespace {

constexpr std::u16string_view kLayerName = u"0";
constexpr std::int32_t kLayerOptions = 4;

std::int32_t addAndSelectLayer(ConverterState& state) {
  vector::LayerRecord layer{};
  layer.size = sizeof layer;
  // copy writes no terminator; the zero after the name comes from the value-initialised record.
  kLayerName.copy(layer.name, kLayerName.size());
  layer.visible = 1;
  std::int32_t index = 0;
  const std::int32_t added = vector::addLayer(state.drawing, layer, &index, kLayerOptions);
  // The index reported by addLayer is what selects the layer, so a failed add returns its own code
  // without selecting anything.
  return added == kOk ? vector::selectLayer(state.drawing, index) : added;
}

// The frame: an invisible outline over the view box, added as it stands.
std::int32_t addFrame(ConverterState& state, const svgread::SvgViewBox& viewBox) {
  // The default identity matrix leaves the view box in document coordinates, apart from the
  // negated y.
  PolyDrawBuilder builder;
  if (appendRootFrame(builder, viewBox) != kOk) return kNoMemory;
  auto record = startRecord<vector::PolyDrawRecord>(state, vector::kPolyDrawKind);
  record.header.flags |= vector::kClipOutlineFlag;
  record.pen.style = vector::kNullPen;
  record.brush.style = vector::kHollowBrush;
  builder.attachTo(record);
  return vector::addObject(state.drawing, vector::kPolyDrawKind, &record, nullptr);
}

std::int32_t convertOutermost(ConverterState& state, const svgread::SvgSvgRecord& svg) {
  const RootViewport viewport = rootViewport(RootAttributes{svg.x, svg.y, svg.width, svg.height, svg.viewBox});
  state.viewportWidth = viewport.viewportWidth;
  state.viewportHeight = viewport.viewportHeight;
  state.rootX = viewport.rootX;
  state.rootY = viewport.rootY;
  state.rootWidth = viewport.rootWidth;
  state.rootHeight = viewport.rootHeight;
  std::int32_t result = kOk;
  if (viewport.setsExtents) {
    // Raised before the kernel calls, so it stays 1 even if one of them fails.
    state.viewSet = 1;
    result = vector::setExtents(state.drawing, &viewport.extentsMinimum, &viewport.extentsMaximum);
    if (result == kOk) result = vector::finishExtents(state.drawing, 0);
    if (result == kOk) result = vector::finishDrawing(state.drawing, 0);
  }
  // The layer comes before the frame, so it is already selected when the frame is added.
  if (result == kOk) result = addAndSelectLayer(state);
  if (result == kOk && viewport.hasFrame) result = addFrame(state, viewport.viewBox);
  return result;
}

// A nested svg's content is mapped into its viewport: x, y, width and
// height in the parent's user units (width and height 100% when not given).
void mapNestedViewport(ConverterState& state, std::int32_t element, const svgread::SvgSvgRecord& svg) {
  // The length is taken by value, which leaves the svg record in its original units.
  const auto resolve = [&](svgread::SvgLength length, LengthAxis axis) {
    toPixels(length, axis, LengthMode::kDirectional, state.paint.fontSize, state.viewportWidth,
             state.viewportHeight);
    return length.value;
  };
  const ViewportRect viewport{resolve(svg.x, LengthAxis::kHorizontal), resolve(svg.y, LengthAxis::kVertical),
                              resolve(svg.width, LengthAxis::kHorizontal),
                              resolve(svg.height, LengthAxis::kVertical)};
  // The viewport lies in the element's user units, so its matrix has to act on the content before
  // ownMatrix does. ownMatrix itself stays unchanged.
  state.childMatrix[element] = state.ownMatrix[element] * viewportMatrix(viewport, svg.viewBox, svg.preserveAspectRatio);
}

}  // namespace

std::int32_t convertSvg(ConverterState& state, std::int32_t element) noexcept {
  const svgread::SvgElementEntry& entry = state.context.elements[element];
  const auto* svg = entry.record.get<svgread::SvgSvgRecord>();
  if (svg == nullptr) return kOk;
  std::int32_t result = kOk;
  // A negative parent index marks the outermost svg.
  if (entry.parent < 0) {
    result = convertOutermost(state, *svg);
  } else {
    mapNestedViewport(state, element, *svg);
    result = addAndSelectLayer(state);
  }
  // Runs for outermost and nested svg alike, and also when the result is a failure.
  state.context.xmlSpace = svg->xmlSpace;
  return result;
}

}  // namespace svgfilter::convert

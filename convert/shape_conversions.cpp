/*
 * Converts the basic shapes to kernel objects. A converter fetches its typed record, resolves the
 * lengths to pixels, maps the geometry by the element's own matrix and adds the object. Rect,
 * circle and ellipse become their dedicated kernel kinds where the mapped shape allows it, and
 * otherwise a poly-draw outline. The paint state, viewport numbers and matrix must therefore be
 * set for the element beforehand. An entry holding another kind of record yields kOk and adds
 * nothing.
 */
#include "convert/shape_conversions.h"

#include "convert/lengths.h"
#include "convert/object_records.h"
#include "convert/objects.h"
#include "convert/poly_draw_builder.h"
#include "convert/shapes.h"
#include "svgfilter/result_codes.h"
#include "svgread/shape_elements.h"

namespace svgfilter::convert {
namespace {

using svgread::SvgLength;

// A length of the element in pixels, converted on a copy (an element may be
// drawn again through use).
double pixels(const ConverterState& state, SvgLength length, LengthAxis axis, LengthMode mode) {
  toPixels(length, axis, mode, state.paint.fontSize, state.viewportWidth, state.viewportHeight);
  return length.value;
}
// Positions are resolved in the directional mode, sizes and radii in the non-directional one.
double x(const ConverterState& state, const SvgLength& length) {
  return pixels(state, length, LengthAxis::kHorizontal, LengthMode::kDirectional);
}
double y(const ConverterState& state, const SvgLength& length) {
  return pixels(state, length, LengthAxis::kVertical, LengthMode::kDirectional);
}
// Also resolves horizontal radii and the radius of a circle, not just widths.
double width(const ConverterState& state, const SvgLength& length) {
  return pixels(state, length, LengthAxis::kHorizontal, LengthMode::kNonDirectional);
}
double height(const ConverterState& state, const SvgLength& length) {
  return pixels(state, length, LengthAxis::kVertical, LengthMode::kNonDirectional);
}

// Returns a reference into the state, so it must not be held across a change to ownMatrix.
const Matrix& matrixOf(const ConverterState& state, std::int32_t element) { return state.ownMatrix[element]; }

// A circle, an ellipse or their path, as the matrix leaves them.
std::int32_t addRoundShape(ConverterState& state, std::int32_t element, const MappedRoundShape& shape, Point centre,
                           Point radii) {
  // For the circle and ellipse kinds, shape already holds mapped values that go straight into the
  // record. The centre and radii parameters are still in document coordinates and serve the path
  // case alone.
  switch (shape.kind) {
    case RoundShapeKind::kCircle: {
      auto record = startRecord<vector::CircleRecord>(state, vector::kCircleKind);
      record.centre = shape.centre;
      // A circle has one radius, so ry is not read here.
      record.r = shape.rx;
      return addObject(state, vector::kCircleKind, &record, element);
    }
    case RoundShapeKind::kEllipse: {
      auto record = startRecord<vector::EllipseRecord>(state, vector::kEllipseKind);
      record.centre = shape.centre;
      record.rx = shape.rx;
      record.ry = shape.ry;
      return addObject(state, vector::kEllipseKind, &record, element);
    }
    case RoundShapeKind::kPath:
      break;
  }
  // The builder applies the matrix itself. Passing it shape.centre instead of the document centre
  // would map the point twice.
  PolyDrawBuilder builder(matrixOf(state, element));
  if (appendEllipse(builder, centre, radii) != kOk) return kNoMemory;
  return addPolyDraw(state, element, builder, state.paint.pen, state.paint.brush, 0);
}

// The element's points mapped into kernel points; kNoMemory when they do
// not fit.
std::int32_t mappedPoints(const ConverterState& state, std::int32_t element, const svgread::SvgPointList& list,
                          GrowArray<vector::KernelPoint>& mapped) {
  // The loop below ignores the result of append, so the room for all points has to be secured
  // here.
  if (mapped.reserve(list.points.count()) != kOk) return kNoMemory;
  for (const svgread::SvgPoint& point : list.points) {
    mapped.append(toKernelPoint(matrixOf(state, element), Point{point.x, point.y}));
  }
  return kOk;
}

// The pen is a parameter because a polyline passes a null pen for its fill, while a polygon passes
// the paint's pen. The record borrows the point array, so the caller must keep it alive until
// addObject returns.
std::int32_t addPolygon(ConverterState& state, std::int32_t element, GrowArray<vector::KernelPoint>& points,
                        const vector::PenRecord& pen) {
  auto record = startRecord<vector::PolygonRecord>(state, vector::kPolygonKind);
  record.points = points.data();
  record.count = points.count();
  record.pen = pen;
  record.fillMode = state.paint.fillMode;
  return addObject(state, vector::kPolygonKind, &record, element);
}

}  // namespace

std::int32_t addPolyDraw(ConverterState& state, std::int32_t element, const PolyDrawBuilder& builder,
                         const vector::PenRecord& pen, const vector::BrushRecord& brush, std::int32_t extraFlags) noexcept {
  auto record = startRecord<vector::PolyDrawRecord>(state, vector::kPolyDrawKind);
  // Combined with OR so that flags set by startRecord survive; an extraFlags of 0 changes nothing.
  record.header.flags |= extraFlags;
  record.pen = pen;
  record.brush = brush;
  // The record points into the builder's arrays, so the builder has to outlive the addObject call
  // below.
  builder.attachTo(record);
  return addObject(state, vector::kPolyDrawKind, &record, element);
}

std::int32_t convertRect(ConverterState& state, std::int32_t element) noexcept {
  const auto* rect = state.context.elements[element].record.get<svgread::SvgRectRecord>();
  if (rect == nullptr) return kOk;
  const RectGeometry geometry{x(state, rect->x),          y(state, rect->y),         width(state, rect->width),
                              height(state, rect->height), width(state, rect->rx), height(state, rect->ry)};
  const Matrix& matrix = matrixOf(state, element);
  // The choice depends on the geometry and the matrix together, so the same rect may become a
  // rectangle object under one matrix and a path under another.
  if (!rectangleNeedsPath(geometry, matrix)) {
    auto record = startRecord<vector::RectangleRecord>(state, vector::kRectangleKind);
    const RectangleCorners corners = mapRectangleCorners(geometry, matrix);
    record.corner1 = corners.corner1;
    record.corner2 = corners.corner2;
    return addObject(state, vector::kRectangleKind, &record, element);
  }
  // The geometry goes in unmapped, because the builder applies the matrix to each point it stores.
  PolyDrawBuilder builder(matrix);
  if (appendRectangle(builder, geometry) != kOk) return kNoMemory;
  return addPolyDraw(state, element, builder, state.paint.pen, state.paint.brush, 0);
}

std::int32_t convertCircle(ConverterState& state, std::int32_t element) noexcept {
  const auto* circle = state.context.elements[element].record.get<svgread::SvgCircleRecord>();
  if (circle == nullptr) return kOk;
  const Point centre{x(state, circle->cx), y(state, circle->cy)};
  const double r = width(state, circle->r);
  // Both forms are passed on: the mapped shape for a circle or ellipse object, and the original
  // centre and radii for the path. A radius of 5 becomes the pair 5, 5.
  return addRoundShape(state, element, mapCircle(centre, r, matrixOf(state, element)), centre, Point{r, r});
}

std::int32_t convertEllipse(ConverterState& state, std::int32_t element) noexcept {
  const auto* ellipse = state.context.elements[element].record.get<svgread::SvgEllipseRecord>();
  if (ellipse == nullptr) return kOk;
  const Point centre{x(state, ellipse->cx), y(state, ellipse->cy)};
  const Point radii{width(state, ellipse->rx), height(state, ellipse->ry)};
  return addRoundShape(state, element, mapEllipse(centre, radii, matrixOf(state, element)), centre, radii);
}

std::int32_t convertLine(ConverterState& state, std::int32_t element) noexcept {
  const auto* line = state.context.elements[element].record.get<svgread::SvgLineRecord>();
  if (line == nullptr) return kOk;
  // Only the two end points are filled in below; the rest of the record stays as startRecord left
  // it.
  auto record = startRecord<vector::LineRecord>(state, vector::kLineKind);
  const Matrix& matrix = matrixOf(state, element);
  // With an identity matrix, the document point (3, 4) is stored as (3, -4).
  record.point1 = toKernelPoint(matrix, Point{x(state, line->x1), y(state, line->y1)});
  record.point2 = toKernelPoint(matrix, Point{x(state, line->x2), y(state, line->y2)});
  return addObject(state, vector::kLineKind, &record, element);
}

std::int32_t convertPolygon(ConverterState& state, std::int32_t element) noexcept {
  const auto* polygon = state.context.elements[element].record.get<svgread::SvgPolygonRecord>();
  // An empty point list is not an error: nothing is added and the conversion goes on.
  if (polygon == nullptr || polygon->points.points.empty()) return kOk;
  GrowArray<vector::KernelPoint> points(polygon->points.points.count(), 1);
  if (mappedPoints(state, element, polygon->points, points) != kOk) return kNoMemory;
  return addPolygon(state, element, points, state.paint.pen);
}

std::int32_t convertPolyline(ConverterState& state, std::int32_t element) noexcept {
  const auto* polyline = state.context.elements[element].record.get<svgread::SvgPolylineRecord>();
  if (polyline == nullptr || polyline->points.points.empty()) return kOk;
  GrowArray<vector::KernelPoint> points(polyline->points.points.count(), 1);
  if (mappedPoints(state, element, polyline->points, points) != kOk) return kNoMemory;
  // Two points enclose no area, so a polygon is added from three points up. With a solid brush,
  // the points (0,0), (10,0), (10,10) give a polygon and then a polyline, while the first two
  // alone give just the polyline.
  if (state.paint.brush.style == vector::kSolidBrush && points.count() > 2) {
    // A copy, so the paint's own pen stays intact for the stroke.
    vector::PenRecord noLine = state.paint.pen;
    noLine.style = vector::kNullPen;
    // The fill is added before the stroke, following SVG's painting order. If it fails, the
    // polyline is not added either.
    const std::int32_t filled = addPolygon(state, element, points, noLine);
    if (filled != kOk) return filled;
  }
  auto record = startRecord<vector::PolylineRecord>(state, vector::kPolylineKind);
  // The polyline reuses the array the polygon was made from, so the points are mapped once.
  record.points = points.data();
  record.count = points.count();
  return addObject(state, vector::kPolylineKind, &record, element);
}

}  // namespace svgfilter::convert

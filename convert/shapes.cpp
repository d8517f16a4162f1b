/*
 * Decides whether a rectangle, circle or ellipse can keep its own kernel record under a matrix,
 * and appends the closed outline when it cannot. The map functions return page coordinates
 * computed here, whereas the append functions hand unmapped user-space points to the builder. A
 * round shape that comes back as kPath carries no geometry, so appendEllipse must be given the
 * original centre and radii.
 */
#include "convert/shapes.h"

#include <array>
#include <cmath>

#include "convert/arc.h"
#include "convert/poly_draw_builder.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

std::int32_t appendSquareRectangle(PolyDrawBuilder& builder, const RectGeometry& r) noexcept {
  const double u = r.x + r.width;
  const double v = r.y + r.height;
  // The five points are the move-to, three line-tos and the closing line-to; any failure to grow
  // is reported as kNoMemory.
  if (builder.grow(5) != kOk) return kNoMemory;
  builder.moveTo({r.x, r.y});
  builder.lineTo({u, r.y});
  builder.lineTo({u, v});
  builder.lineTo({r.x, v});
  return builder.closeLineTo({r.x, r.y});
}

// Each edge, then the quarter arc that turns into the next edge. The arcs
// run backwards from their start angle (sweep −90), which goes clockwise on
// the page: top edge, top-right corner, right edge, and so on.
std::int32_t appendRoundedRectangle(PolyDrawBuilder& builder, const RectGeometry& r) noexcept {
  const double u = r.x + r.width;
  const double v = r.y + r.height;
  const Point radii{r.rx, r.ry};
  struct Side {
    Point lineEnd;
    Point arcCentre;
    double arcStart;
  };
  // With x = y = 0, width 100, height 50, rx 10 and ry 5, the first edge ends at (90, 0) and its
  // arc about (90, 5) runs from 90° at the top to 0° at (100, 5), where the right edge begins. The
  // last arc ends on the move-to point, so no closing line is needed.
  const std::array<Side, 4> sides = {{
      {{u - r.rx, r.y}, {u - r.rx, r.y + r.ry}, 90},
      {{u, v - r.ry}, {u - r.rx, v - r.ry}, 0},
      {{r.x + r.rx, v}, {r.x + r.rx, v - r.ry}, 270},
      {{r.x, r.y + r.ry}, {r.x + r.rx, r.y + r.ry}, 180},
  }};
  // One move-to plus, for each of four sides, one edge point and four arc points: 1 + 4 × 5 = 21.
  if (builder.grow(21) != kOk) return kNoMemory;
  std::int32_t result = builder.moveTo({r.x + r.rx, r.y});
  for (const Side& side : sides) {
    if (result == kOk) result = builder.lineTo(side.lineEnd);
    if (result == kOk) result = appendArc(builder, {side.arcCentre, radii, side.arcStart, -90, 0});
  }
  if (result == kOk) builder.closeFigure();
  return result;
}

MappedRoundShape roundShape(RoundShapeKind kind, Point centre, double rx, double ry, const Matrix& matrix) noexcept {
  return {kind, toKernelPoint(matrix, centre), rx, ry};
}

}  // namespace

bool rectangleNeedsPath(const RectGeometry& rect, const Matrix& matrix) noexcept {
  return rect.rx != 0 || rect.ry != 0 || !matrix.isAxisAligned();
}

RectangleCorners mapRectangleCorners(const RectGeometry& rect, const Matrix& matrix) noexcept {
  // Two opposite corners describe the result only while the sides stay parallel to the axes, so
  // rectangleNeedsPath must have returned false.
  return {toKernelPoint(matrix, {rect.x, rect.y}), toKernelPoint(matrix, {rect.x + rect.width, rect.y + rect.height})};
}

std::int32_t appendRectangle(PolyDrawBuilder& builder, const RectGeometry& rect) noexcept {
  if (rect.rx == 0 && rect.ry == 0) return appendSquareRectangle(builder, rect);
  return appendRoundedRectangle(builder, rect);
}

MappedRoundShape mapCircle(Point centre, double r, const Matrix& matrix) noexcept {
  // Tested before the axis-aligned case, because a uniform scale passes both tests and should
  // remain a circle.
  if (matrix.isSimilarity()) {
    const double radius = r * matrix.lengthScale();
    return roundShape(RoundShapeKind::kCircle, centre, radius, radius, matrix);
  }
  if (matrix.isAxisAligned()) {
    // Scales of 2 and −3 turn r = 10 into radii 20 and 30; fabs keeps a mirroring matrix from
    // flipping their sign.
    return roundShape(RoundShapeKind::kEllipse, centre, r * std::fabs(matrix.a), r * std::fabs(matrix.d), matrix);
  }
  return {};
}

MappedRoundShape mapEllipse(Point centre, Point radii, const Matrix& matrix) noexcept {
  if (!matrix.isAxisAligned()) return {};
  return roundShape(RoundShapeKind::kEllipse, centre, radii.x * std::fabs(matrix.a), radii.y * std::fabs(matrix.d),
                    matrix);
}

std::int32_t appendEllipse(PolyDrawBuilder& builder, Point centre, Point radii) noexcept {
  const ArcPoints outline = approximateArc({centre, radii, 0, -360, 0});
  // The outline's first point is typed as a move-to, so the ellipse starts a new figure instead of
  // continuing the previous one.
  if (builder.curveFrom(outline.items(), vector::kMoveToType) != kOk) return kNoMemory;
  builder.closeFigure();
  return kOk;
}

}  // namespace svgfilter::convert

// The outlines of rect, circle and ellipse under an element's matrix. Where
// the matrix keeps the shape's kind (no rotation or skew for rectangles and
// ellipses, a similarity for circles) the kernel gets its own record, with
// corners, centre and radii mapped; otherwise the shape becomes the
// equivalent closed poly-draw path, every point mapped. Lengths are in
// pixels (after toPixels); sizes and radii are used as they are, negative
// or zero included.
#pragma once

#include <cstdint>

#include "convert/matrix.h"
#include "platform/vector_kernel/records.h"

namespace svgfilter::convert {

class PolyDrawBuilder;

struct RectGeometry {
  double x = 0, y = 0, width = 0, height = 0;
  double rx = 0, ry = 0;  // corner radii; both 0 for square corners
};

// True when the rectangle needs a poly-draw path: rounded corners, or a
// matrix that turns or skews.
bool rectangleNeedsPath(const RectGeometry& rect, const Matrix& matrix) noexcept;

// The kernel corners of a square-cornered rectangle under an axis-aligned
// matrix: (x, y) and (x + width, y + height) mapped.
struct RectangleCorners {
  vector::KernelPoint corner1;
  vector::KernelPoint corner2;
};
RectangleCorners mapRectangleCorners(const RectGeometry& rect, const Matrix& matrix) noexcept;

// Appends the rectangle as one closed figure, through the builder's matrix.
// Square corners: move-to (x, y), line-tos to the other three corners, a
// closing line-to back (types 6 2 2 2 3). Rounded: 21 points, the four
// edges joined by quarter arcs (types 6, then 2 2 4 4 4 three times, then
// 2 2 4 4 5). kOk or kNoMemory.
std::int32_t appendRectangle(PolyDrawBuilder& builder, const RectGeometry& rect) noexcept;

// What a circle or an ellipse becomes under a matrix.
enum class RoundShapeKind {
  kCircle,   // a circle record: centre and radius rx
  kEllipse,  // an ellipse record: centre, rx, ry
  kPath,     // a closed poly-draw path (appendEllipse)
};
struct MappedRoundShape {
  RoundShapeKind kind = RoundShapeKind::kPath;
  vector::KernelPoint centre{};
  double rx = 0;
  double ry = 0;
};
// A circle stays a circle under a similarity (radius × √|det|), becomes an
// ellipse under non-uniform axis-aligned scale (radii × |a| and × |d|), and
// a path otherwise.
MappedRoundShape mapCircle(Point centre, double r, const Matrix& matrix) noexcept;
// An ellipse stays an ellipse under an axis-aligned matrix, else a path.
MappedRoundShape mapEllipse(Point centre, Point radii, const Matrix& matrix) noexcept;

// Appends the ellipse as one closed figure through the builder's matrix:
// a move-to at (cx + rx, cy), then four quarter arcs running clockwise on
// the page as SVG draws them (13 points: 6, twelve 4s, the last closed).
// kOk or kNoMemory.
std::int32_t appendEllipse(PolyDrawBuilder& builder, Point centre, Point radii) noexcept;

}  // namespace svgfilter::convert

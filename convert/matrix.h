// Affine matrices of the converter: every element's geometry is mapped by
// its entry's matrix (the parent entry's matrix times the element's own
// transform list) before the kernel sees it.
//
// A matrix holds the six numbers of SVG's matrix(a b c d e f) (SVG 1.1, 7.4):
//   x' = a x + c y + e
//   y' = b x + d y + f
// in document coordinates (y pointing down). Angles are degrees, positive
// turning the page clockwise as SVG's rotate() does.
#pragma once

#include "svgread/values.h"

namespace svgfilter::convert {

// A point in document (user) coordinates.
struct Point {
  double x = 0.0;
  double y = 0.0;

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

struct Matrix {
  double a = 1.0, b = 0.0, c = 0.0, d = 1.0, e = 0.0, f = 0.0;

  static constexpr Matrix identity() noexcept { return {}; }
  static constexpr Matrix translation(double tx, double ty) noexcept { return {1, 0, 0, 1, tx, ty}; }
  static constexpr Matrix scaling(double sx, double sy) noexcept { return {sx, 0, 0, sy, 0, 0}; }
  // rotate(angle): about the origin.
  static Matrix rotation(double degrees) noexcept;
  // rotate(angle cx cy): translate(cx cy) rotate(angle) translate(-cx -cy).
  static Matrix rotation(double degrees, Point centre) noexcept;
  static Matrix skewX(double degrees) noexcept;
  static Matrix skewY(double degrees) noexcept;
  // One step of a transform list; rotate keeps its centre (values[1],
  // values[2]).
  static Matrix fromTransform(const svgread::SvgTransform& step) noexcept;
  // The steps composed in document order: "A B" is A × B, so B is applied
  // to the points first. An empty list is the identity.
  static Matrix fromTransformList(const svgread::SvgTransformList& list) noexcept;

  // this × other: `other` is applied first (other in this one's frame).
  constexpr Matrix operator*(const Matrix& o) const noexcept {
    return {a * o.a + c * o.b,     b * o.a + d * o.b,     a * o.c + c * o.d,
            b * o.c + d * o.d,     a * o.e + c * o.f + e, b * o.e + d * o.f + f};
  }
  constexpr Point apply(Point p) const noexcept { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  // A vector (a difference of points): the translation does not apply.
  constexpr Point applyToVector(Point v) const noexcept { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  constexpr double determinant() const noexcept { return a * d - b * c; }
  // √|det|: how the matrix scales lengths that have no direction (pen
  // widths, font sizes, the radius of a circle under a similarity).
  double lengthScale() const noexcept;
  // How far the x and y unit vectors stretch (the columns' lengths).
  double scaleX() const noexcept;
  double scaleY() const noexcept;
  // The angle by which the x axis turns, in [-180, 180].
  double rotationDegrees() const noexcept;
  // No rotation and no skew: the axes stay parallel to themselves, so
  // rectangles stay rectangles and ellipses keep axis-parallel radii.
  // Rounding noise far below a pixel (rotate(360)) counts as aligned.
  bool isAxisAligned() const noexcept;
  // A rotation with uniform scale (and maybe a reflection): circles stay
  // circles, of radius × lengthScale().
  bool isSimilarity() const noexcept;
  bool isFinite() const noexcept;

  friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace svgfilter::convert

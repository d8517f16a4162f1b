// Elliptical arcs as cubic Bézier curves: the centre form (a start angle
// and a sweep on an ellipse) and SVG's endpoint form (SVG 1.1, F.6), which
// is turned into the centre form.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "convert/matrix.h"

namespace svgfilter::convert {

class PolyDrawBuilder;

// An arc in centre form, in document coordinates. Angles are degrees and
// run counter-clockwise on the page: the point of angle t is
// (cx + rx cos t, cy − ry sin t) before the rotation, which turns the
// points about the centre (x' = cx + dx cos θ − dy sin θ,
// y' = cy + dx sin θ + dy cos θ).
struct CentreArc {
  Point centre;
  Point radii;
  double start = 0.0;
  double sweep = 0.0;
  double rotation = 0.0;
};

// Start point, then per section of at most 90 degrees two control points
// and the end: at most four sections (13 points), a longer sweep being cut
// at 360 degrees. The points run from the start angle in the sweep's
// direction.
struct ArcPoints {
  static constexpr std::int32_t kMaxPoints = 13;
  std::array<Point, kMaxPoints> points{};
  std::int32_t count = 0;

  std::span<const Point> items() const noexcept { return {points.data(), std::size_t(count)}; }
};

// Each section is the cubic through its end points and the points at a
// quarter and three quarters of its span (taken at the parameters 0, 1/4,
// 3/4 and 1).
ArcPoints approximateArc(const CentreArc& arc) noexcept;

// Appends the approximation: its first point as a line-to, the rest as
// Bézier points. kOk or kNoMemory.
std::int32_t appendArc(PolyDrawBuilder& builder, const CentreArc& arc) noexcept;

// An arc of a path in endpoint form: from the current point to `end`.
struct EndpointArc {
  Point radii;
  double rotation = 0.0;  // of the x axis, degrees
  bool largeArc = false;
  bool sweep = false;     // true: the angle grows (clockwise on the page)
  Point end;
};

// What an endpoint arc becomes (SVG 1.1, F.6.2 and F.6.5): nothing when the
// end is the start, a straight line when a radius is 0 (or the radii are
// too far from the chord's size to hold a number), else a centre arc with
// the radii scaled up as far as needed to reach the end (F.6.6).
struct EndpointArcPlan {
  enum class Shape { kNothing, kLine, kArc } shape = Shape::kNothing;
  CentreArc arc;
};
EndpointArcPlan planEndpointArc(Point start, const EndpointArc& arc) noexcept;

// Appends the endpoint arc from `start`. kOk or kNoMemory.
std::int32_t appendEndpointArc(PolyDrawBuilder& builder, Point start, const EndpointArc& arc) noexcept;

}  // namespace svgfilter::convert

#include "convert/arc.h"

#include <algorithm>
#include <cmath>

#include "convert/angles.h"
#include "convert/poly_draw_builder.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

constexpr double kSectionSpan = 90.0;
constexpr double kFullTurn = 360.0;

Point pointAt(const CentreArc& arc, double degrees) noexcept {
  const SinCos t = sinCosDegrees(degrees);
  return {arc.centre.x + arc.radii.x * t.cos, arc.centre.y - arc.radii.y * t.sin};
}

Point combine(double k0, Point p0, double k1, Point p1, double k2, Point p2, double k3, Point p3,
              double divisor) noexcept {
  return {(k0 * p0.x + k1 * p1.x + k2 * p2.x + k3 * p3.x) / divisor,
          (k0 * p0.y + k1 * p1.y + k2 * p2.y + k3 * p3.y) / divisor};
}

void rotateAboutCentre(ArcPoints& result, Point centre, double rotation) noexcept {
  const double turn = normaliseDegrees(rotation);
  if (turn == 0) return;
  const SinCos t = sinCosDegrees(turn);
  for (Point& p : std::span(result.points.data(), std::size_t(result.count))) {
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    p = {centre.x + dx * t.cos - dy * t.sin, centre.y + dx * t.sin + dy * t.cos};
  }
}

}  // namespace

ArcPoints approximateArc(const CentreArc& arc) noexcept {
  // The cut at a full turn is made on the sweep itself, so that a long
  // negative sweep still starts at the start angle.
  const double sweep = std::clamp(arc.sweep, -kFullTurn, kFullTurn);
  const double start = normaliseDegrees(arc.start);
  double from = sweep > 0 ? start : start + sweep;
  const double to = sweep > 0 ? start + sweep : start;

  ArcPoints result;
  result.points[0] = pointAt(arc, from);
  result.count = 1;
  while (from < to && result.count < ArcPoints::kMaxPoints) {
    const double span = std::min(to - from, kSectionSpan);
    const double next = from + span;
    const Point p0 = pointAt(arc, from);
    const Point p1 = pointAt(arc, next);
    const Point q1 = pointAt(arc, from + span / 4);
    const Point q3 = pointAt(arc, from + 3 * span / 4);
    const Point c2 = combine(192, q3, 24, p0, -80, p1, -64, q1, 72);
    const Point c1 = combine(64, q1, -27, p0, -9, c2, -1, p1, 27);
    result.points[std::size_t(result.count++)] = c1;
    result.points[std::size_t(result.count++)] = c2;
    result.points[std::size_t(result.count++)] = p1;
    from = next;
  }
  // Generated counter-clockwise; a clockwise arc is read backwards, so that
  // it always begins at its start angle.
  if (sweep < 0) std::reverse(result.points.begin(), result.points.begin() + result.count);
  rotateAboutCentre(result, arc.centre, arc.rotation);
  return result;
}

std::int32_t appendArc(PolyDrawBuilder& builder, const CentreArc& arc) noexcept {
  return builder.curveFrom(approximateArc(arc).items(), vector::kLineToType);
}

EndpointArcPlan planEndpointArc(Point start, const EndpointArc& arc) noexcept {
  using Shape = EndpointArcPlan::Shape;
  if (start == arc.end) return {Shape::kNothing, {}};
  if (arc.radii.x == 0 || arc.radii.y == 0) return {Shape::kLine, {}};

  // F.6.5 step 1: the start in the ellipse's own axes, from the chord's middle.
  const double phi = normaliseDegrees(arc.rotation);
  const SinCos t = sinCosDegrees(phi);
  const double dx = (start.x - arc.end.x) / 2;
  const double dy = (start.y - arc.end.y) / 2;
  const double x1 = t.cos * dx + t.sin * dy;
  const double y1 = -t.sin * dx + t.cos * dy;

  // F.6.6: radii too small to reach the end are scaled up until they just do.
  // Λ = x1²/rx² + y1²/ry², formed as squared ratios so that no square of a
  // radius or coordinate overflows or vanishes on the way.
  double rx = std::fabs(arc.radii.x);
  double ry = std::fabs(arc.radii.y);
  const double lambda = (x1 / rx) * (x1 / rx) + (y1 / ry) * (y1 / ry);
  // Radii that dwarf the chord beyond what a double can tell, or that vanish
  // against it, bend nothing visible: the chord stands for the arc.
  if (!(lambda > 0) || !std::isfinite(lambda)) return {Shape::kLine, {}};
  // F.6.5 step 2: (rx²ry² − rx²y1² − ry²x1²) / (rx²y1² + ry²x1²) is (1 − Λ) / Λ,
  // and 0 once the radii have been scaled.
  double q = 0;
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  } else {
    q = (1 - lambda) / lambda;
  }
  const double root = (arc.largeArc == arc.sweep ? -1.0 : 1.0) * std::sqrt(q);
  const double cx1 = root * rx * y1 / ry;
  const double cy1 = -root * ry * x1 / rx;

  // Step 3: the centre in document coordinates.
  const Point centre{t.cos * cx1 - t.sin * cy1 + (start.x + arc.end.x) / 2,
                     t.sin * cx1 + t.cos * cy1 + (start.y + arc.end.y) / 2};

  // Step 4: the start angle and the sweep, from the unit vectors u (to the
  // start) and v (to the end); atan2 keeps their signs without arccos's
  // loss of precision near 0 and 180 degrees.
  const double ux = (x1 - cx1) / rx, uy = (y1 - cy1) / ry;
  const double vx = (-x1 - cx1) / rx, vy = (-y1 - cy1) / ry;
  const double theta1 = normaliseDegrees(radiansToDegrees(std::atan2(uy, ux)));
  double delta = radiansToDegrees(std::atan2(ux * vy - uy * vx, ux * vx + uy * vy));
  if (!arc.sweep && delta > 0) delta -= kFullTurn;
  if (arc.sweep && delta < 0) delta += kFullTurn;
  delta = std::fmod(delta, kFullTurn);

  // The centre form counts its angles the other way round.
  return {Shape::kArc, {centre, {rx, ry}, -theta1, -delta, phi}};
}

std::int32_t appendEndpointArc(PolyDrawBuilder& builder, Point start, const EndpointArc& arc) noexcept {
  const EndpointArcPlan plan = planEndpointArc(start, arc);
  switch (plan.shape) {
    case EndpointArcPlan::Shape::kNothing: return kOk;
    case EndpointArcPlan::Shape::kLine: return builder.lineTo(arc.end);
    case EndpointArcPlan::Shape::kArc: break;
  }
  ArcPoints points = approximateArc(plan.arc);
  if (points.count < 2) return builder.lineTo(arc.end);
  // The approximation's ends carry rounding from the angles; the path goes
  // on from exactly where the arc was asked to end.
  points.points[0] = start;
  points.points[std::size_t(points.count - 1)] = arc.end;
  return builder.curveFrom(points.items(), vector::kLineToType);
}

}  // namespace svgfilter::convert

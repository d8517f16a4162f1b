/*
 * Checks the conversion of elliptical arcs to cubic Bézier points, first for arcs given by centre
 * and angles, then for arcs given by end points and flags. onArc and bezier compute expected
 * positions independently of the tested code, while expectArcFrom runs an endpoint arc through
 * planEndpointArc and appendEndpointArc and holds the emitted points against the planned ellipse.
 * Coordinates have y downwards: the angles of a centre arc rise counter-clockwise on the page, but
 * a positive rotation turns the ellipse clockwise.
 */
#include "convert/arc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "convert/poly_draw_builder.h"
#include "geometry_support.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

using testing::documentPoints;
using testing::near;
using testing::typesOf;

// The minus on y makes angles rise counter-clockwise: centre (10, 10) with radii 5 and 3 at 90
// degrees gives (10, 7). The arc's rotation is not applied, so callers pass arcs with rotation 0.
Point onArc(const CentreArc& arc, double degrees) {
  const double t = degrees * std::numbers::pi / 180;
  return {arc.centre.x + arc.radii.x * std::cos(t), arc.centre.y - arc.radii.y * std::sin(t)};
}

Point bezier(Point p0, Point c1, Point c2, Point p1, double t) {
  const double s = 1 - t;
  const auto mix = [&](double a, double b, double c, double d) {
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
  };
  return {mix(p0.x, c1.x, c2.x, p1.x), mix(p0.y, c1.y, c2.y, p1.y)};
}

TEST(ApproximateArc, EachSectionRunsThroughItsQuarterPoints) {
  const CentreArc arc{{10, 10}, {5, 3}, 0, 90, 0};
  const ArcPoints points = approximateArc(arc);
  ASSERT_EQ(points.count, 4);
  EXPECT_EQ(points.points[0], (Point{15, 10}));
  EXPECT_EQ(points.points[3], (Point{10, 7}));
  const auto& p = points.points;
  // The two inner control points have four coordinates, and these two curve points fix all four.
  // The common tangent construction, which meets the arc at t = 0.5 instead, would fail here.
  EXPECT_TRUE(near(bezier(p[0], p[1], p[2], p[3], 0.25), onArc(arc, 22.5), 1e-12));
  EXPECT_TRUE(near(bezier(p[0], p[1], p[2], p[3], 0.75), onArc(arc, 67.5), 1e-12));
  // Between them the cubic strays by less than 0.3 % of the radius.
  EXPECT_TRUE(near(bezier(p[0], p[1], p[2], p[3], 0.5), onArc(arc, 45), 0.003 * 5));
}

TEST(ApproximateArc, CutsSweepsAtAFullTurn) {
  struct Case {
    double start;
    double sweep;
    std::int32_t count;
    double lastAngle;
  };
  // The count is 1 plus 3 for each quarter turn begun: 100 degrees take two sections, so 7 points,
  // and a zero sweep leaves the start alone. The sweep is cut first, so 30 with -450 ends at 30 -
  // 360 = -330.
  constexpr Case kCases[] = {
      {0, 90, 4, 90},     {0, 360, 13, 360},  {0, 450, 13, 360}, {30, -450, 13, -330},
      {0, 100, 7, 100},   {0, 0, 1, 0},       {450, 90, 4, 180}, {-90, 90, 4, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << c.start << " " << c.sweep);
    const CentreArc arc{{0, 0}, {10, 10}, c.start, c.sweep, 0};
    const ArcPoints points = approximateArc(arc);
    ASSERT_EQ(points.count, c.count);
    EXPECT_TRUE(near(points.points[0], onArc(arc, c.start), 1e-9));
    EXPECT_TRUE(near(points.points[std::size_t(c.count - 1)], onArc(arc, c.lastAngle), 1e-9));
  }
}

TEST(ApproximateArc, NormalisesHugeStartAnglesInOneStep) {
  // Doubles near 1e20 lie 16384 apart, so taking off 360 repeatedly would never change the value;
  // fmod gives the remainder exactly.
  const double start = std::fmod(1e20, 360.0);
  const CentreArc arc{{0, 0}, {10, 10}, 1e20, 90, 0};
  const ArcPoints points = approximateArc(arc);
  ASSERT_EQ(points.count, 4);
  EXPECT_TRUE(near(points.points[0], onArc(arc, start), 1e-9));
}

TEST(ApproximateArc, NegativeSweepsBeginAtTheStartAngle) {
  // Small or large, a clockwise arc begins where it starts, so that the
  // line-to that joins it does not jump to its far end.
  for (double sweep : {-0.5, -2.0, -90.0, -270.0}) {
    SCOPED_TRACE(sweep);
    const CentreArc arc{{0, 0}, {10, 10}, 0, sweep, 0};
    const ArcPoints points = approximateArc(arc);
    EXPECT_EQ(points.points[0], (Point{10, 0}));
    EXPECT_TRUE(near(points.points[std::size_t(points.count - 1)], onArc(arc, sweep), 1e-9));
  }
}

TEST(ApproximateArc, TurnsThePointsAboutTheCentre) {
  // Unrotated, the arc starts at offset (5, 0) and ends at (0, -2); the quarter turn takes these
  // to (0, 5) and (2, 0). A turn of -270 must give the same start.
  const ArcPoints points = approximateArc({{10, 10}, {5, 2}, 0, 90, 90});
  EXPECT_EQ(points.points[0], (Point{10, 15}));
  EXPECT_EQ(points.points[3], (Point{12, 10}));
  EXPECT_EQ(approximateArc({{10, 10}, {5, 2}, 0, 90, -270}).points[0], (Point{10, 15}));
}

TEST(AppendArc, JoinsWithALineTo) {
  PolyDrawBuilder builder;
  ASSERT_EQ(builder.moveTo({0, 0}), kOk);
  ASSERT_EQ(appendArc(builder, {{0, 0}, {10, 10}, 0, 180, 0}), kOk);
  // The 6 is the moveTo and the 2 the joining line to (10, 0); the half turn's two sections add
  // three 4s each.
  EXPECT_EQ(typesOf(builder), "6 2 4 4 4 4 4 4");
}

// The on-curve points of an endpoint arc lie on the planned ellipse, and
// the arc begins and ends exactly at its end points.
void expectArcFrom(Point start, const EndpointArc& arc) {
  const EndpointArcPlan plan = planEndpointArc(start, arc);
  ASSERT_EQ(plan.shape, EndpointArcPlan::Shape::kArc);
  PolyDrawBuilder builder;
  ASSERT_EQ(appendEndpointArc(builder, start, arc), kOk);
  const std::vector<Point> points = documentPoints(builder);
  ASSERT_GE(points.size(), 4u);
  EXPECT_EQ(points.front(), start);
  EXPECT_EQ(points.back(), arc.end);
  const double phi = plan.arc.rotation * std::numbers::pi / 180;
  // Every third point lies on the curve: index 0 is the joining line-to, and each section adds two
  // control points and an end.
  for (std::size_t i = 0; i < points.size(); i += 3) {
    const double dx = points[i].x - plan.arc.centre.x;
    const double dy = points[i].y - plan.arc.centre.y;
    const double x = std::cos(phi) * dx + std::sin(phi) * dy;
    const double y = -std::sin(phi) * dx + std::cos(phi) * dy;
    const double rx = plan.arc.radii.x, ry = plan.arc.radii.y;
    EXPECT_NEAR(x * x / (rx * rx) + y * y / (ry * ry), 1, 1e-9) << "point " << i;
  }
}

TEST(EndpointArc, FindsTheCentreForEachPairOfFlags) {
  const double h = std::sqrt(75.0);  // the centres are 8.66 above and below the chord
  struct Case {
    bool largeArc;
    bool sweep;
    Point centre;
    double centreSweep;  // minus SVG's Δθ
  };
  // Chord 10 and radii 10 form an equilateral triangle, hence 60 degrees for the small arcs and
  // 360 - 60 = 300 for the large. Equal flags put the centre above the chord, at y = -h, and
  // differing flags below it.
  const Case kCases[] = {
      {false, true, {5, h}, -60},
      {false, false, {5, -h}, 60},
      {true, true, {5, -h}, -300},
      {true, false, {5, h}, 300},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "large " << c.largeArc << " sweep " << c.sweep);
    const EndpointArc arc{{10, 10}, 0, c.largeArc, c.sweep, {10, 0}};
    const EndpointArcPlan plan = planEndpointArc({0, 0}, arc);
    ASSERT_EQ(plan.shape, EndpointArcPlan::Shape::kArc);
    EXPECT_TRUE(near(plan.arc.centre, c.centre, 1e-12));
    EXPECT_NEAR(plan.arc.sweep, c.centreSweep, 1e-9);
    expectArcFrom({0, 0}, arc);
  }
}

TEST(EndpointArc, HalfCircleGoesTheSideTheSweepFlagSays) {
  for (bool sweep : {true, false}) {
    SCOPED_TRACE(sweep);
    PolyDrawBuilder builder;
    // The chord equals the diameter, so the centre is (10, 0) for either flag and only the
    // direction differs.
    ASSERT_EQ(appendEndpointArc(builder, {0, 0}, {{10, 10}, 0, false, sweep, {20, 0}}), kOk);
    const std::vector<Point> points = documentPoints(builder);
    ASSERT_EQ(points.size(), 7u);
    // The sweep flag's arc turns clockwise on the page: over the top.
    EXPECT_TRUE(near(points[3], {10, sweep ? -10.0 : 10.0}, 1e-12));
  }
}

TEST(EndpointArc, ScalesRadiiThatCannotReachTheEnd) {
  const EndpointArcPlan plan = planEndpointArc({0, 0}, {{1, 1}, 0, false, true, {10, 0}});
  ASSERT_EQ(plan.shape, EndpointArcPlan::Shape::kArc);
  // Half the chord is 5, the least radius that reaches both ends, so the centre falls on the
  // midpoint and the arc is a half circle.
  EXPECT_NEAR(plan.arc.radii.x, 5, 1e-12);
  EXPECT_NEAR(plan.arc.radii.y, 5, 1e-12);
  EXPECT_TRUE(near(plan.arc.centre, {5, 0}, 1e-12));
  EXPECT_NEAR(std::fabs(plan.arc.sweep), 180, 1e-9);
  // Negative radii are taken by their size; the proportions are kept.
  const EndpointArcPlan wide = planEndpointArc({0, 0}, {{-4, 1}, 0, false, true, {0, 10}});
  // The chord runs along y: the y radius grows from 1 to 5 and the x radius by the same factor,
  // from 4 to 20.
  EXPECT_NEAR(wide.arc.radii.x / wide.arc.radii.y, 4, 1e-12);
  EXPECT_NEAR(wide.arc.radii.y, 5, 1e-12);
}

TEST(EndpointArc, StaysOnRotatedEllipses) {
  expectArcFrom({0, 0}, {{20, 10}, 30, false, true, {15, 12}});
  expectArcFrom({0, 0}, {{20, 10}, -45, true, false, {15, 12}});
  expectArcFrom({3, -4}, {{20, 10}, 390, true, true, {-7, 8}});
  expectArcFrom({0, 0}, {{2, 1}, 60, false, false, {100, 50}});  // scaled up
}

TEST(EndpointArc, DegenerateArcs) {
  using Shape = EndpointArcPlan::Shape;
  // A zero radius: a straight line to the end.
  EXPECT_EQ(planEndpointArc({0, 0}, {{0, 10}, 0, false, true, {20, 0}}).shape, Shape::kLine);
  EXPECT_EQ(planEndpointArc({0, 0}, {{10, 0}, 0, false, true, {20, 0}}).shape, Shape::kLine);
  PolyDrawBuilder line;
  ASSERT_EQ(appendEndpointArc(line, {0, 0}, {{0, 10}, 0, false, true, {20, 0}}), kOk);
  EXPECT_EQ(typesOf(line), "2");
  EXPECT_EQ(documentPoints(line), (std::vector<Point>{{20, 0}}));
  // The end is the start: the arc is left out (SVG 1.1, F.6.2).
  PolyDrawBuilder nothing;
  ASSERT_EQ(appendEndpointArc(nothing, {5, 5}, {{10, 10}, 0, true, true, {5, 5}}), kOk);
  EXPECT_EQ(nothing.count(), 0);
  // Radii that a double cannot compare with the chord: the chord.
  EXPECT_EQ(planEndpointArc({0, 0}, {{1e-300, 1e-300}, 0, false, true, {1e10, 0}}).shape, Shape::kLine);
  // Half the chord over the radius is 5e309 in the case above, which overflows to infinity, and
  // 5e-601 here, which underflows to 0.
  EXPECT_EQ(planEndpointArc({0, 0}, {{1e300, 1e300}, 0, false, true, {1e-300, 0}}).shape, Shape::kLine);
  // Nothing finite goes in, nothing finite comes out, and it is reported.
  PolyDrawBuilder infinite;
  ASSERT_EQ(appendEndpointArc(infinite, {0, 0}, {{INFINITY, 5}, 0, false, true, {10, 0}}), kOk);
  ASSERT_EQ(appendEndpointArc(infinite, {0, 0}, {{5, 5}, 0, false, true, {INFINITY, 0}}), kOk);
  // Both appends return kOk although their input is infinite, so a caller learns of it by asking
  // the builder afterwards, not from the result code.
  EXPECT_FALSE(infinite.finite());
}

}  // namespace
}  // namespace svgfilter::convert

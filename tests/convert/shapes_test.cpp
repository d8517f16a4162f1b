/*
 * Checks which rectangles, circles and ellipses survive a matrix as plain kernel records and which
 * must become point paths. The tests feed a shape and a matrix to the mapping functions and look
 * at the record's corners, centre or radii; for paths they append the shape to a PolyDrawBuilder,
 * which takes its matrix at construction, and read back its point types and points. Kernel points
 * have y negated, while documentPoints gives the mapped points with y running down as in the
 * document.
 */
#include "convert/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "convert/poly_draw_builder.h"
#include "geometry_support.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

using testing::documentPoints;
using testing::matrixOf;
using testing::near;
using testing::typesOf;

void expectKernelPoint(const vector::KernelPoint& actual, double x, double y) {
  EXPECT_DOUBLE_EQ(actual.x, x);
  EXPECT_DOUBLE_EQ(actual.y, y);
  EXPECT_EQ(actual.z, 0);
}

TEST(Rectangle, KeepsItsRecordUnderAxisAlignedMatrices) {
  const RectGeometry rect{10, 20, 30, 40};
  EXPECT_FALSE(rectangleNeedsPath(rect, Matrix::identity()));
  const RectangleCorners plain = mapRectangleCorners(rect, Matrix::identity());
  expectKernelPoint(plain.corner1, 10, -20);
  expectKernelPoint(plain.corner2, 40, -60);

  // (1, 1) maps to (2 * 1 + 10, 3 * 1 + 20) = (12, 23) and the far corner (2, 2) to (14, 26); y is
  // then negated.
  const Matrix m = matrixOf("matrix(2 0 0 3 10 20)");
  EXPECT_FALSE(rectangleNeedsPath({1, 1, 1, 1}, m));
  const RectangleCorners scaled = mapRectangleCorners({1, 1, 1, 1}, m);
  expectKernelPoint(scaled.corner1, 12, -23);
  expectKernelPoint(scaled.corner2, 14, -26);

  // Fractions stay; an empty rectangle is still a rectangle.
  const RectangleCorners empty = mapRectangleCorners({0.25, 0.5, 0, 0}, matrixOf("translate(0.5,0.5)"));
  expectKernelPoint(empty.corner1, 0.75, -1);
  expectKernelPoint(empty.corner2, 0.75, -1);
}

TEST(Rectangle, BecomesAPathWhenTurnedSkewedOrRounded) {
  EXPECT_TRUE(rectangleNeedsPath({0, 0, 10, 10}, matrixOf("rotate(45)")));
  EXPECT_TRUE(rectangleNeedsPath({0, 0, 10, 10}, matrixOf("skewX(10)")));
  // One radius above zero is enough to need a path, even with the other at 0.
  EXPECT_TRUE(rectangleNeedsPath({0, 0, 10, 10, 2, 0}, Matrix::identity()));

  PolyDrawBuilder builder(matrixOf("rotate(90)"));
  ASSERT_EQ(appendRectangle(builder, {1, 2, 3, 4}), kOk);
  EXPECT_EQ(typesOf(builder), "6 2 2 2 3");
  // rotate(90) maps (x, y) to (-y, x).
  EXPECT_EQ(documentPoints(builder), (std::vector<Point>{{-2, 1}, {-2, 4}, {-6, 4}, {-6, 1}, {-2, 1}}));
}

TEST(Rectangle, RoundedCornersGiveTwentyOnePoints) {
  PolyDrawBuilder builder;
  ASSERT_EQ(appendRectangle(builder, {10, 20, 30, 40, 5, 5}), kOk);
  // One start point, then four times two points for a side and three for a corner: 1 + 4 * 5 = 21.
  EXPECT_EQ(typesOf(builder), "6 2 2 4 4 4 2 2 4 4 4 2 2 4 4 4 2 2 4 4 5");
  const std::vector<Point> points = documentPoints(builder);
  ASSERT_EQ(points.size(), 21u);
  EXPECT_EQ(builder.points()[0].x, 15);
  EXPECT_EQ(builder.points()[0].y, -20);
  // Edges meet their corner arcs exactly, and the figure ends where it began.
  const Point expectedOnCurve[] = {{15, 20}, {35, 20}, {35, 20}, {40, 25}, {40, 55}, {40, 55}, {35, 60},
                                   {15, 60}, {15, 60}, {10, 55}, {10, 25}, {10, 25}, {15, 20}};
  // The indices left out, such as 3 and 4, are the control points inside each corner curve. Points
  // 1 and 2 coincide because the end of a side is given twice.
  const std::size_t onCurve[] = {0, 1, 2, 5, 6, 7, 10, 11, 12, 15, 16, 17, 20};
  for (std::size_t i = 0; i < std::size(onCurve); ++i) {
    SCOPED_TRACE(onCurve[i]);
    EXPECT_TRUE(near(points[onCurve[i]], expectedOnCurve[i], 1e-12));
  }
}

TEST(RoundShapes, KeepTheirKindWhereTheMatrixAllows) {
  struct Case {
    std::string_view transform;
    RoundShapeKind circle;
    double rx, ry;  // the circle's radii (r 10) when it keeps a record
    RoundShapeKind ellipse;
  };
  // Even scaling keeps a circle a circle, turned or not, but an ellipse record has no angle, so a
  // turned ellipse needs a path. Mirroring does not make a radius negative: scale(-3) gives 30.
  constexpr Case kCases[] = {
      {"", RoundShapeKind::kCircle, 10, 10, RoundShapeKind::kEllipse},
      {"matrix(2 0 0 2 0 0)", RoundShapeKind::kCircle, 20, 20, RoundShapeKind::kEllipse},
      {"scale(-3)", RoundShapeKind::kCircle, 30, 30, RoundShapeKind::kEllipse},
      {"scale(2,3)", RoundShapeKind::kEllipse, 20, 30, RoundShapeKind::kEllipse},
      {"rotate(30) scale(2)", RoundShapeKind::kCircle, 20, 20, RoundShapeKind::kPath},
      {"rotate(30) scale(2,3)", RoundShapeKind::kPath, 0, 0, RoundShapeKind::kPath},
      {"skewX(20)", RoundShapeKind::kPath, 0, 0, RoundShapeKind::kPath},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.transform);
    const Matrix m = matrixOf(c.transform);
    const MappedRoundShape circle = mapCircle({5, 5}, 10, m);
    EXPECT_EQ(circle.kind, c.circle);
    if (circle.kind != RoundShapeKind::kPath) {
      EXPECT_NEAR(circle.rx, c.rx, 1e-12);
      EXPECT_NEAR(circle.ry, c.ry, 1e-12);
      const Point centre = m.apply({5, 5});
      expectKernelPoint(circle.centre, centre.x, -centre.y);
    }
    EXPECT_EQ(mapEllipse({5, 5}, {10, 4}, m).kind, c.ellipse);
  }
  // The centre goes to (2 * 5 + 1, -3 * 5 + 2) = (11, -13), so kernel y is 13; radius 4 becomes 4
  // * 3 = 12 in spite of the minus sign.
  const MappedRoundShape ellipse = mapEllipse({5, 5}, {10, 4}, matrixOf("translate(1,2) scale(2,-3)"));
  expectKernelPoint(ellipse.centre, 11, 13);
  EXPECT_EQ(ellipse.rx, 20);
  EXPECT_EQ(ellipse.ry, 12);
}

TEST(RoundShapes, EllipsePathRunsClockwiseOnThePage) {
  PolyDrawBuilder builder;
  ASSERT_EQ(appendEllipse(builder, {10, 20}, {8, 4}), kOk);
  // A start point and three points per quarter make 13, so indices 0, 3, 6, 9 and 12 are the
  // quarter ends: right, bottom, left, top and right again.
  EXPECT_EQ(typesOf(builder), "6 4 4 4 4 4 4 4 4 4 4 4 5");
  const std::vector<Point> points = documentPoints(builder);
  EXPECT_EQ(points[0], (Point{18, 20}));
  EXPECT_EQ(points[3], (Point{10, 24}));
  EXPECT_EQ(points[6], (Point{2, 20}));
  EXPECT_EQ(points[9], (Point{10, 16}));
  EXPECT_EQ(points[12], (Point{18, 20}));

  // Under a skew every point is mapped, so the outline is the skewed ellipse.
  const Matrix skew = matrixOf("skewX(45)");
  PolyDrawBuilder skewed(skew);
  ASSERT_EQ(appendEllipse(skewed, {10, 20}, {8, 4}), kOk);
  const std::vector<Point> mapped = documentPoints(skewed);
  for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(near(mapped[i], skew.apply(points[i]), 1e-12));
}

}  // namespace
}  // namespace svgfilter::convert

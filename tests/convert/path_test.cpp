/*
 * Checks how path data becomes the points and types of a poly-draw path: relative commands made
 * absolute, shorthand curves expanded, quadratics and arcs turned into cubics, and subpaths
 * closed. Tables go through expectPaths, which appends each parsed text to a fresh builder and
 * compares the outcome in document coordinates. In the type strings each point has one number: 6
 * starts a subpath, 2 ends a line, 4 belongs to a cubic, and a closing point has 1 added, so 3 is
 * a closing line.
 */
#include "convert/path.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "convert/poly_draw_builder.h"
#include "geometry_support.h"
#include "platform/win32/allocation_hook.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

using testing::documentPoints;
using testing::matrixOf;
using testing::near;
using testing::pathData;
using testing::typesOf;

struct PathCase {
  std::string_view d;
  std::string_view types;
  std::vector<Point> points;  // document coordinates
};

void expectPaths(std::span<const PathCase> cases, bool closeLastSubpath = false) {
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.d);
    PolyDrawBuilder builder;
    // A failed ASSERT leaves only this helper: the remaining cases are skipped, but the calling
    // test goes on.
    ASSERT_EQ(appendPathData(builder, pathData(c.d), closeLastSubpath), kOk);
    EXPECT_EQ(typesOf(builder), c.types);
    const std::vector<Point> points = documentPoints(builder);
    // The sizes must agree before the loop below indexes both lists.
    ASSERT_EQ(points.size(), c.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(near(points[i], c.points[i], 1e-12)) << "point " << i;
  }
}

// A quadratic becomes a cubic whose control points lie two thirds of the way from each end to the
// quadratic's own. For Q5 10 10 0 from (0, 0) they are (10/3, 20/3) and (20/3, 20/3).
constexpr double kThird = 1.0 / 3;

TEST(PathConversion, ResolvesLinesAndRelativeCommands) {
  // A closepath adds a point of its own, the subpath's start with type 3. H and V replace one
  // coordinate and keep the other, so H0 from (15, 15) gives (0, 15).
  const PathCase kCases[] = {
      {"M10 20 L30 40", "6 2", {{10, 20}, {30, 40}}},
      {"M10 10 h5 v 5 H0 V0", "6 2 2 2 2", {{10, 10}, {15, 10}, {15, 15}, {0, 15}, {0, 0}}},
      {"m1 2 l3 4 l-1 -1", "6 2 2", {{1, 2}, {4, 6}, {3, 5}}},
      // After a closepath the current point is the subpath's start again.
      {"M0 0 l10 0 l0 10 z m5 5 l1 0", "6 2 2 3 6 2", {{0, 0}, {10, 0}, {10, 10}, {0, 0}, {5, 5}, {6, 5}}},
      {"M1 1 L2 2 Z L3 3", "6 2 3 2", {{1, 1}, {2, 2}, {1, 1}, {3, 3}}},
  };
  expectPaths(kCases);
}

TEST(PathConversion, ResolvesCurvesAndTheirReflections) {
  // S mirrors the last cubic control point about the current point: (10, 10) about (10, 0) gives
  // (10, -10). T does the same with the quadratic's point, (5, 10) becoming (15, -10), and then
  // converts to a cubic. After a curve of the other kind, the current point itself serves as the
  // control point.
  const PathCase kCases[] = {
      {"M0 0 C0 10 10 10 10 0 S20 -10 20 0",
       "6 4 4 4 4 4 4",
       {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, -10}, {20, -10}, {20, 0}}},
      {"m1 1 c1 1 2 2 3 3 s1 1 2 2", "6 4 4 4 4 4 4", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {5, 5}, {6, 6}}},
      // S without a cubic before it reflects nothing: the current point.
      {"M1 1 S5 5 9 1", "6 4 4 4", {{1, 1}, {1, 1}, {5, 5}, {9, 1}}},
      {"M0 0 Q5 10 10 0", "6 4 4 4", {{0, 0}, {10 * kThird, 20 * kThird}, {20 * kThird, 20 * kThird}, {10, 0}}},
      // T reflects the quadratic's control point (5, 10) about (10, 0).
      {"M0 0 Q5 10 10 0 T20 0",
       "6 4 4 4 4 4 4",
       {{0, 0}, {10 * kThird, 20 * kThird}, {20 * kThird, 20 * kThird}, {10, 0},
        {40 * kThird, -20 * kThird}, {50 * kThird, -20 * kThird}, {20, 0}}},
      {"M0 0 q5 10 10 0 t10 0",
       "6 4 4 4 4 4 4",
       {{0, 0}, {10 * kThird, 20 * kThird}, {20 * kThird, 20 * kThird}, {10, 0},
        {40 * kThird, -20 * kThird}, {50 * kThird, -20 * kThird}, {20, 0}}},
      // A quadratic's control point is not reflected by S, nor a cubic's by T.
      {"M0 0 Q5 10 10 0 S20 10 20 0",
       "6 4 4 4 4 4 4",
       {{0, 0}, {10 * kThird, 20 * kThird}, {20 * kThird, 20 * kThird}, {10, 0}, {10, 0}, {20, 10}, {20, 0}}},
      {"M0 0 C0 10 10 10 10 0 T16 0",
       "6 4 4 4 4 4 4",
       {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {10, 0}, {12, 0}, {16, 0}}},
  };
  expectPaths(kCases);
}

TEST(PathConversion, TurnsArcsIntoCurves) {
  struct ArcCase {
    std::string_view d;
    std::string_view types;
    Point end;
    Point middle;  // the on-curve point between the two halves
  };
  // An arc starts with a line to its own first point, followed by one cubic for each half. With
  // the move at index 0 and the line at 1, the first cubic fills 2 to 4, so points[4] is the
  // middle of the arc. In the last row the chord of 10 forces a radius of 5 around (5, 0), which
  // puts the middle at (5, -5).
  const ArcCase kArcs[] = {
      {"M0 0 A10 10 0 0 1 20 0", "6 2 4 4 4 4 4 4", {20, 0}, {10, -10}},
      {"M0 0 A10 10 0 0 0 20 0", "6 2 4 4 4 4 4 4", {20, 0}, {10, 10}},
      {"M0 0 a10 10 0 0 1 20 0", "6 2 4 4 4 4 4 4", {20, 0}, {10, -10}},
      // Radii too small for the chord grow to 5: still a half circle.
      {"M0 0 A1 1 0 0 1 10 0", "6 2 4 4 4 4 4 4", {10, 0}, {5, -5}},
  };
  for (const ArcCase& c : kArcs) {
    SCOPED_TRACE(c.d);
    PolyDrawBuilder builder;
    ASSERT_EQ(appendPathData(builder, pathData(c.d), false), kOk);
    EXPECT_EQ(typesOf(builder), c.types);
    const std::vector<Point> points = documentPoints(builder);
    // Compared exactly: the arc must end on the coordinates as written, not on a rounded result of
    // sines and cosines, or errors would build up in what follows.
    EXPECT_EQ(points.back(), c.end);
    EXPECT_TRUE(near(points[4], c.middle, 1e-12));
  }
  // A zero radius turns the arc into a line, and an arc that ends where it starts adds no points
  // at all.
  const PathCase kStraight[] = {
      {"M0 0 A0 10 0 0 1 20 0", "6 2", {{0, 0}, {20, 0}}},
      {"M5 5 A10 10 0 1 1 5 5 L6 6", "6 2", {{5, 5}, {6, 6}}},
  };
  expectPaths(kStraight);
}

TEST(PathConversion, AFilledPathClosesItsLastSubpath) {
  // The closing point is added even after a "z", which gives two 3s in a row. Only the last
  // subpath is closed: in the third row the first one stays open.
  const PathCase kCases[] = {
      {"M0 0 L10 0 L10 10", "6 2 2 3", {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
      {"M0 0 L10 0 z", "6 2 3 3", {{0, 0}, {10, 0}, {0, 0}, {0, 0}}},
      {"M0 0 L1 0 M5 5 L6 5", "6 2 6 2 3", {{0, 0}, {1, 0}, {5, 5}, {6, 5}, {5, 5}}},
  };
  expectPaths(kCases, true);
  const PathCase kOpen[] = {{"M0 0 L10 0 L10 10", "6 2 2", {{0, 0}, {10, 0}, {10, 10}}}};
  expectPaths(kOpen, false);
}

TEST(PathConversion, MapsEveryPointThroughTheMatrix) {
  const svgread::SvgPathData path = pathData("M1 2 C3 4 5 6 7 8 Q9 9 10 0 A5 3 30 1 0 20 5 z");
  const Matrix m = matrixOf("translate(10,20) rotate(30) scale(2,1)");
  PolyDrawBuilder plain;
  PolyDrawBuilder mapped(m);
  ASSERT_EQ(appendPathData(plain, path, true), kOk);
  ASSERT_EQ(appendPathData(mapped, path, true), kOk);
  EXPECT_EQ(typesOf(mapped), typesOf(plain));
  const std::vector<Point> before = documentPoints(plain);
  const std::vector<Point> after = documentPoints(mapped);
  ASSERT_EQ(after.size(), before.size());
  // Holds for control points too, since an affine map of a cubic is the cubic of its mapped
  // points. The arc must therefore be split in document coordinates and mapped afterwards.
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(near(after[i], m.apply(before[i]), 1e-12));
}

TEST(PathConversion, ReportsEveryAllocationFailure) {
  std::string d = "M0 0";
  // Each round adds 13 points, 3 for the cubic, 7 for the arc and 3 for the quadratic, so about
  // 520 in all make the builder grow several times.
  for (int i = 0; i < 40; ++i) d += " c1 2 3 4 5 6 a5 5 0 0 1 10 0 q1 1 2 0";
  const svgread::SvgPathData path = pathData(d);
  // Starts as a failure so that the loop is entered. Each pass fails a later allocation, until one
  // asks for more allocations than the path needs and succeeds.
  std::int32_t result = kNoMemory;
  for (std::int64_t failing = 1; result == kNoMemory; ++failing) {
    SCOPED_TRACE(failing);
    PolyDrawBuilder builder;
    platform::testing::failNthAllocation(failing);
    result = appendPathData(builder, path, true);
    // Read before the hook is reset: reaching the chosen number means that the failure really
    // happened.
    const bool failed = platform::testing::allocationCount() >= failing;
    platform::testing::failNthAllocation(0);
    EXPECT_EQ(result, failed ? kNoMemory : kOk);
    // Keeps the loop from running on for ever if the conversion never succeeds.
    ASSERT_LT(failing, 100);
  }
}

}  // namespace
}  // namespace svgfilter::convert

// Outlines as PolyDraw lists for every kind the converter makes.
#include <gtest/gtest.h>

#include <vector>

#include "platform/vector_kernel/outline.h"
#include "tests/platform/vector_kernel/kernel_fixture.h"

namespace svgfilter::vector::testing {
namespace {

// The length of types sets the point count the list must have. The points may be fewer, so a long
// curve can be checked by its first few control points.
struct Expected {
  std::vector<std::uint8_t> types;
  std::vector<std::pair<double, double>> points;  // checked where given
};

// The control-point distance of a quarter ellipse, as a share of the radius.
constexpr double kQuarterArc = 0.55228474983079339840;

// Types are compared byte by byte and z must be 0 throughout. The ASSERT lines leave only this
// helper, so the calling test goes on with its next outline.
void expectOutline(const void* record, const Expected& expected) {
  PolyDrawList list{};
  ASSERT_EQ(getOutline(record, list), kOk);
  ASSERT_EQ(list.count, std::int32_t(expected.types.size()));
  for (std::int32_t i = 0; i < list.count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.types[i], expected.types[std::size_t(i)]);
    if (std::size_t(i) < expected.points.size()) {
      EXPECT_NEAR(list.points[i].x, expected.points[std::size_t(i)].first, 1e-9);
      EXPECT_NEAR(list.points[i].y, expected.points[std::size_t(i)].second, 1e-9);
    }
    EXPECT_EQ(list.points[i].z, 0);
  }
  releaseOutline(list);
  EXPECT_EQ(list.points, nullptr);
}

TEST(OutlineTest, LineAndRectangle) {
  const LineRecord segment = line(1, 2, 3, 4, noPen());
  // The type bytes are those of Win32 PolyDraw: 6 starts a figure, 2 is a line, 4 a Bezier point,
  // and an added 1 closes the figure.
  expectOutline(&segment, {{6, 2}, {{1, 2}, {3, 4}}});
  const RectangleRecord rect = rectangle(10, -20, 40, -60, noPen(), noBrush());
  // Four corners plus the first one repeated make five points. The last type is 2 | 1 = 3, a line
  // that also closes the figure.
  expectOutline(&rect, {{6, 2, 2, 2, 3}, {{10, -20}, {40, -20}, {40, -60}, {10, -60}, {10, -20}}});
}

TEST(OutlineTest, PolylineIsOpenAndPolygonClosed) {
  // Both records below only point into this vector, so it has to outlive them.
  std::vector<KernelPoint> corners = points({{0, 0}, {10, 0}, {10, 10}});
  PolylineRecord polyline{};
  polyline.header = ObjectHeader{sizeof(PolylineRecord), kPolylineKind, 0, {}, 0, -1};
  polyline.points = corners.data();
  polyline.count = 3;
  expectOutline(&polyline, {{6, 2, 2}, {{0, 0}, {10, 0}, {10, 10}}});
  PolygonRecord polygon{};
  polygon.header = ObjectHeader{sizeof(PolygonRecord), kPolygonKind, 0, {}, 0, -1};
  polygon.points = corners.data();
  polygon.count = 3;
  expectOutline(&polygon, {{6, 2, 3}, {{0, 0}, {10, 0}, {10, 10}}});
  // With no corners the call still succeeds and gives an empty list, even though the record's
  // points pointer is set.
  polygon.count = 0;
  expectOutline(&polygon, {{}, {}});
}

TEST(OutlineTest, EllipseAndCircleAreFourClosedBeziers) {
  // One start point and four curves of three points each make 13 entries, the last being 4 | 1 =
  // 5.
  const std::vector<std::uint8_t> types = {6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5};
  const EllipseRecord oval = ellipse(10, 20, 4, 2, noPen(), noBrush());
  // From the rightmost point counter-clockwise (y up): top, left, bottom, back.
  expectOutline(&oval, {types, {{14, 20}, {14, 20 + 2 * kQuarterArc}, {10 + 4 * kQuarterArc, 22}, {10, 22}}});
  const CircleRecord round = circle(0, 0, -3, noPen(), noBrush());  // the radius counts by its size
  PolyDrawList list{};
  ASSERT_EQ(getOutline(&round, list), kOk);
  ASSERT_EQ(list.count, 13);
  // Entry 6 ends the second curve, at the leftmost point. Had the radius kept its sign, entry 6
  // would be at 3 and entry 12 at -3.
  EXPECT_EQ(list.points[6].x, -3);
  EXPECT_EQ(list.points[12].x, 3);
  releaseOutline(list);
}

TEST(OutlineTest, PolyDrawIsItsOwnListAndTextHasNone) {
  PolyDraw path(noPen(), noBrush());
  const PolyDrawRecord& record = path.moveTo(0, 0).lineTo(5, 0).close().moveTo(1, 1).bezierTo(2, 2, 3, 3, 4, 4).record();
  // Closing marks the type of the last point instead of adding one, so the path has six points.
  expectOutline(&record, {{6, 2 | 1, 6, 4, 4, 4}, {{0, 0}, {5, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}});
  const TextRecord words = text(u"Hi", 0, 0, 10, brush(kSolidBrush, kBlack));
  PolyDrawList list{};
  EXPECT_EQ(getOutline(&words, list), kMissing);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(getOutline(nullptr, list), kMissing);
}

}  // namespace
}  // namespace svgfilter::vector::testing

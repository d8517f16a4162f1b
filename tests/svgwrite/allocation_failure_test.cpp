// Every allocation of a save of a drawing with every kind of object fails in
// turn: the save must report a failure (never a damaged document as a
// success) and leak nothing (the sanitizer build checks that part).
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/allocation_hook.h"
#include "svgfilter/result_codes.h"
#include "tests/svgwrite/writer_fixture.h"

namespace svgfilter::svgwrite {
namespace {

using namespace testing;  // the fixture's builders

// Builds one drawing in SetUp and saves it again and again in sweep, with a later allocation
// failing each time.
class AllocationFailureTest : public WriterTest {
 public:
  void SetUp() override {
    WriterTest::SetUp();
    setExtents(0, -100, 200, 0);
    const auto lineRecord = line(point(1, -1), point(5, -5), pen(vector::kDashPen, 1, kRed));
    add(vector::kLineKind, &lineRecord);
    const auto rect = rectangle(point(1, -1), point(5, -5), solidPen(1, kRed), solidBrush(kBlue));
    add(vector::kRectangleKind, &rect);
    const std::vector<KernelPoint> points = {point(1, -1), point(5, -5), point(9, -1), point(12, -7)};
    const auto polylineRecord = polyline(points, solidPen(1, kRed));
    add(vector::kPolylineKind, &polylineRecord);
    const auto polygonRecord = polygon(points, noPen(), solidBrush(kGreen), vector::kAlternateFill);
    add(vector::kPolygonKind, &polygonRecord);
    const auto ellipseRecord = ellipse(point(50, -50), 5, 3, noPen(), solidBrush(kGreen));
    add(vector::kEllipseKind, &ellipseRecord);
    const auto circleRecord = circle(point(50, -50), 5, noPen(), solidBrush(kGreen));
    add(vector::kCircleKind, &circleRecord);
    // Four types for four points: a move, then three Bezier types that together make one curve,
    // the last also closing the figure.
    const std::vector<std::uint8_t> types = {vector::kMoveToType, vector::kBezierToType, vector::kBezierToType,
                                             vector::kBezierToType | vector::kCloseFigureType};
    const auto path = polyDraw(points, types, solidPen(1, kBlack), solidBrush(kRed));
    add(vector::kPolyDrawKind, &path);
    const auto label = text(u"text \u00e9 & more", point(10, -90), 12);
    add(vector::kTextKind, &label);
    auto picture = image(point(100, -10), point(150, -60), 8, 8, kRed);
    add(vector::kImageKind, &picture);
    // The same picture goes in twice, so failures are also met after a first image has been
    // written. It is released before any save, so the drawing must not depend on the caller's
    // pixels.
    add(vector::kImageKind, &picture);
    releaseImage(picture);
  }

  // Arms the hook for allocation 1, 2, 3 and so on until a save finishes without reaching the
  // armed one. A save that makes three allocations would fail for n = 1 to 3, then succeed with n
  // = 4 and end the loop.
  void sweep(std::int32_t saveFormat) {
    const std::string reference = saved("reference.svg", saveFormat);
    for (std::int64_t n = 1;; ++n) {
      SCOPED_TRACE(n);
      platform::testing::failNthAllocation(n);
      const std::int32_t result = save("drawing.svg", saveFormat);
      // Take the count before the hook is disarmed and before the checks, which may allocate
      // themselves.
      const bool failed = platform::testing::allocationCount() >= n;
      platform::testing::failNthAllocation(0);
      if (!failed) {
        EXPECT_EQ(result, kOk);
        break;
      }
      EXPECT_LT(result, 0);
      // An upper bound, so that a save whose allocation count keeps pace with n cannot loop for
      // ever.
      ASSERT_LT(n, 10000) << "the sweep does not end";
    }
    // Image files get new names on each save, so only the document with embedded images can be
    // compared with the reference.
    if (saveFormat == 289) {
      EXPECT_EQ(readFile(directory_ / "drawing.svg"), reference);
    }
  }
};

TEST_F(AllocationFailureTest, EmbeddingImages) { sweep(289); }
TEST_F(AllocationFailureTest, WritingImageFiles) { sweep(0); }

}  // namespace
}  // namespace svgfilter::svgwrite

/*
 * Checks the builder that gathers a poly-draw path in two parallel arrays, points and types. Each
 * operation maps its points through the builder's matrix, negates y for the kernel and appends one
 * type per point, growing both arrays when they are full. attachTo then points a record at these
 * arrays, so the builder must live until the kernel has taken its copy.
 */
#include "convert/poly_draw_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "geometry_support.h"
#include "platform/win32/allocation_hook.h"
#include "svgfilter/result_codes.h"
#include "tests/platform/vector_kernel/kernel_fixture.h"

namespace svgfilter::convert {
namespace {

using platform::testing::failNthAllocation;
using testing::documentPoints;
using testing::typesOf;

TEST(PolyDrawBuilder, StoresEachOperationsTypes) {
  PolyDrawBuilder builder;
  ASSERT_EQ(builder.moveTo({0, 0}), kOk);
  ASSERT_EQ(builder.lineTo({1, 0}), kOk);
  ASSERT_EQ(builder.bezierTo({1, 1}, {2, 1}, {2, 0}), kOk);
  ASSERT_EQ(builder.closeLineTo({0, 0}), kOk);
  ASSERT_EQ(builder.moveTo({5, 5}), kOk);
  // The first point is joined with the given type, here a line, and the other three form a cubic.
  const Point arc[] = {{6, 5}, {6, 6}, {7, 6}, {7, 7}};
  ASSERT_EQ(builder.curveFrom(arc, vector::kLineToType), kOk);
  // Adds no point but marks the last one as closing, turning its type from 4 into 5. The count is
  // thus 1 + 1 + 3 + 1 + 1 + 4 = 11.
  builder.closeFigure();
  EXPECT_EQ(typesOf(builder), "6 2 4 4 4 3 6 2 4 4 5");
  EXPECT_EQ(builder.count(), 11);
}

TEST(PolyDrawBuilder, MapsPointsThenNegatesYAndKeepsFractions) {
  PolyDrawBuilder builder(testing::matrixOf("translate(10,20) scale(2)"));
  // (1.25, 2.5) is scaled to (2.5, 5), shifted to (12.5, 25) and then negated in y. These values
  // are exact in binary, so plain equality works.
  ASSERT_EQ(builder.moveTo({1.25, 2.5}), kOk);
  ASSERT_EQ(builder.points().size(), 1u);
  const vector::KernelPoint& p = builder.points()[0];
  EXPECT_EQ(p.x, 12.5);
  EXPECT_EQ(p.y, -25);
  EXPECT_EQ(p.z, 0);
  EXPECT_TRUE(builder.finite());
}

TEST(PolyDrawBuilder, ReportsCoordinatesThatAreNotFinite) {
  PolyDrawBuilder overflowing(testing::matrixOf("scale(1e300)"));
  // 1e10 * 1e300 overflows to infinity, yet the call reports kOk: the result code covers storage,
  // and finite() has to be asked separately.
  ASSERT_EQ(overflowing.moveTo({1e10, 0}), kOk);
  EXPECT_FALSE(overflowing.finite());

  PolyDrawBuilder notANumber;
  ASSERT_EQ(notANumber.lineTo({0, std::nan("")}), kOk);
  // A good point after the bad one must not clear the mark.
  ASSERT_EQ(notANumber.lineTo({1, 1}), kOk);
  EXPECT_FALSE(notANumber.finite());  // for good
}

TEST(PolyDrawBuilder, AFailedGrowthLeavesThePointsAsTheyWere) {
  // The first growth allocates the points, then the types; either may fail.
  for (std::int64_t failing : {1, 2}) {
    SCOPED_TRACE(failing);
    PolyDrawBuilder builder;
    failNthAllocation(failing);
    EXPECT_EQ(builder.moveTo({1, 2}), kNoMemory);
    failNthAllocation(0);
    // When the second allocation fails, the points array has already been enlarged; the count must
    // still be 0 and the retry must work.
    EXPECT_EQ(builder.count(), 0);
    ASSERT_EQ(builder.moveTo({1, 2}), kOk);
    EXPECT_EQ(typesOf(builder), "6");
  }
  // Later growths enlarge both arrays, keeping what they hold.
  for (std::int64_t failing : {1, 2}) {
    SCOPED_TRACE(failing);
    PolyDrawBuilder builder;
    ASSERT_EQ(builder.moveTo({0, 0}), kOk);
    while (builder.count() < 16) ASSERT_EQ(builder.lineTo({double(builder.count()), 1}), kOk);
    // At 16 points the arrays are full, so the curve's three points force both to grow. The copies
    // taken here show that a failure in either changes nothing.
    const std::vector<Point> before = documentPoints(builder);
    const std::string typesBefore = typesOf(builder);
    failNthAllocation(failing);
    EXPECT_EQ(builder.bezierTo({1, 1}, {2, 2}, {3, 3}), kNoMemory);
    failNthAllocation(0);
    EXPECT_EQ(documentPoints(builder), before);
    EXPECT_EQ(typesOf(builder), typesBefore);
    ASSERT_EQ(builder.bezierTo({1, 1}, {2, 2}, {3, 3}), kOk);
    // The retry adds the curve once: 16 + 3 = 19, with nothing left over from the failed try.
    EXPECT_EQ(builder.count(), 19);
  }
}

TEST(PolyDrawBuilder, RefusesCountsBeyondThirtyTwoBits) {
  PolyDrawBuilder builder;
  ASSERT_EQ(builder.moveTo({0, 0}), kOk);
  // One point is already held, so the new total would not fit in 32 bits and must be refused
  // before the sum wraps.
  EXPECT_EQ(builder.grow(std::numeric_limits<std::int32_t>::max()), kNoMemory);
  EXPECT_EQ(builder.grow(-1), kNoMemory);
  EXPECT_EQ(builder.count(), 1);
}

class PolyDrawHandOff : public vector::testing::DrawingTest {};

TEST_F(PolyDrawHandOff, TheKernelKeepsItsOwnCopyOfTheArrays) {
  vector::PolyDrawRecord record{};
  ASSERT_EQ(vector::objectDefaults(&record), kOk);
  record.header.size = sizeof record;
  record.header.kind = vector::kPolyDrawKind;
  record.pen = vector::testing::noPen();
  record.brush = vector::testing::noBrush();
  std::int32_t id = 0;
  {
    // The builder and its arrays are gone at the end of this block, so what is read back below can
    // come only from the kernel's own copy.
    PolyDrawBuilder builder;
    ASSERT_EQ(builder.moveTo({1, 2}), kOk);
    ASSERT_EQ(builder.closeLineTo({3.5, 4}), kOk);
    builder.attachTo(record);
    EXPECT_EQ(record.count, 2);
    id = add(vector::kPolyDrawKind, &record);
  }
  vector::ObjectDescriptor object{};
  ASSERT_EQ(vector::findObject(handle_, id, object), kOk);
  vector::AnyObjectRecord copy{};
  ASSERT_EQ(vector::getObjectData(handle_, object, vector::kPolyDrawKind, &copy, sizeof copy), kOk);
  ASSERT_EQ(copy.polyDraw.count, 2);
  EXPECT_EQ(copy.polyDraw.points[1].x, 3.5);
  EXPECT_EQ(copy.polyDraw.points[1].y, -4);
  EXPECT_EQ(copy.polyDraw.types[0], vector::kMoveToType);
  EXPECT_EQ(copy.polyDraw.types[1], vector::kLineToType | vector::kCloseFigureType);
}

TEST(PolyDrawBuilder, AttachesNothingWithoutPoints) {
  vector::PolyDrawRecord record{};
  // Preset to show that attachTo writes the zero itself and does not just leave the record alone.
  record.count = 7;
  PolyDrawBuilder().attachTo(record);
  EXPECT_EQ(record.points, nullptr);
  EXPECT_EQ(record.types, nullptr);
  EXPECT_EQ(record.count, 0);
}

}  // namespace
}  // namespace svgfilter::convert

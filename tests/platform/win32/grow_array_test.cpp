/*
 * Checks how GrowArray allocates, fills and releases its storage. Capacity starts at zero, jumps
 * to the first constructor argument and then rises by the second. The allocation hook makes chosen
 * allocations fail, to show that contents survive and that the array can grow later.
 */
#include "platform/win32/grow_array.h"

#include <gtest/gtest.h>

#include "platform/win32/allocation_hook.h"
#include "platform/win32/byte_string.h"

namespace svgfilter {
namespace {

struct Record {
  std::int32_t a;
  double b;
};

TEST(GrowArray, GrowsByTheInitialCapacityThenBySteps) {
  // The element table's rule: 10 at first, then 20 more at each growth.
  GrowArray<Record> table(10, 20);
  EXPECT_EQ(table.capacity(), 0);
  // Pairs of count and expected capacity: the 11th element raises 10 to 30 and the 31st raises 30
  // to 50.
  const std::pair<int, int> expected[] = {{1, 10}, {10, 10}, {11, 30}, {30, 30}, {31, 50}};
  int appended = 0;
  for (const auto& [count, capacity] : expected) {
    while (appended < count) {
      ASSERT_EQ(table.append(Record{appended, appended * 0.5}), kOk);
      ++appended;
    }
    EXPECT_EQ(table.count(), count);
    EXPECT_EQ(table.capacity(), capacity);
  }
  for (int i = 0; i < table.count(); ++i) EXPECT_EQ(table[i].a, i);
}

TEST(GrowArray, NewSlotsAndGrowthAreZeroFilled) {
  GrowArray<Record> array(2, 3);
  ASSERT_EQ(array.append(Record{7, 1.5}), kOk);
  ASSERT_EQ(array.reserve(4), kOk);
  // The capacity was 2 and a step of 3 gives 5, enough for the 4 asked for.
  EXPECT_EQ(array.capacity(), 5);
  // The bytes beyond the count are zero after growth.
  for (int i = 1; i < array.capacity(); ++i) {
    EXPECT_EQ(array.data()[i].a, 0);
    EXPECT_EQ(array.data()[i].b, 0.0);
  }
  Record* slot = array.appendSlot();
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->a, 0);
  EXPECT_EQ(array[0].a, 7);
}

TEST(GrowArray, FailedGrowthKeepsContentsAndReportsNoMemory) {
  GrowArray<std::int32_t> array(5, 10);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(array.append(i * 3), kOk);
  // The array is full at 5, so the next append has to allocate and meets the failure.
  platform::testing::failNthAllocation(1);
  EXPECT_EQ(array.append(99), kNoMemory);
  platform::testing::failNthAllocation(0);
  EXPECT_EQ(array.count(), 5);
  EXPECT_EQ(array.capacity(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(array[i], i * 3);
  // The array still works once memory is back.
  EXPECT_EQ(array.append(99), kOk);
  EXPECT_EQ(array.capacity(), 15);
}

TEST(GrowArray, FailureHookHitsExactlyTheNthAllocation) {
  GrowArray<std::int32_t> first(1, 1);
  GrowArray<std::int32_t> second(1, 1);
  GrowArray<std::int32_t> third(1, 1);
  // Each array allocates once on its first append, so the second append is the one that fails. The
  // failed attempt is counted too, which gives 3.
  platform::testing::failNthAllocation(2);
  EXPECT_EQ(first.append(1), kOk);
  EXPECT_EQ(second.append(1), kNoMemory);
  EXPECT_EQ(third.append(1), kOk);
  EXPECT_EQ(platform::testing::allocationCount(), 3);
  platform::testing::failNthAllocation(0);
}

TEST(GrowArray, HoldsOwningElementsAndReleasesThem) {
  // Strings move with the block when it grows; LeakSanitizer checks release.
  GrowArray<ByteString> names(1, 1);
  for (int i = 0; i < 20; ++i) {
    ByteString* name = names.appendSlot();
    ASSERT_NE(name, nullptr);
    ASSERT_EQ(name->assign(std::to_string(i)), kOk);
  }
  EXPECT_EQ(names[19].view(), "19");
  names.removeLast();
  EXPECT_EQ(names.count(), 19);
  // Moving hands over the block and leaves the source with a count of 0, so the strings have a
  // single owner.
  GrowArray<ByteString> moved = std::move(names);
  EXPECT_EQ(moved[0].view(), "0");
  EXPECT_EQ(names.count(), 0);
}

}  // namespace
}  // namespace svgfilter

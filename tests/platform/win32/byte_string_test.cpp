/*
 * Checks that a ByteString tells null from empty, counts inner zero bytes, copies its text and
 * survives a failed allocation with the old text intact.
 */
#include "platform/win32/byte_string.h"

#include <gtest/gtest.h>

#include "platform/win32/allocation_hook.h"
#include "svgfilter/result_codes.h"

namespace svgfilter {
namespace {

TEST(ByteString, TellsNullFromEmpty) {
  ByteString text;
  EXPECT_TRUE(text.isNull());
  EXPECT_STREQ(text.c_str(), "");
  ASSERT_EQ(text.assign(""), kOk);
  EXPECT_FALSE(text.isNull());
  EXPECT_TRUE(text.empty());
}

TEST(ByteString, AssignsAppendsAndCopies) {
  ByteString text;
  // The explicit length carries the text past its zero byte, so all four bytes count.
  ASSERT_EQ(text.assign(std::string_view("en\0x", 4)), kOk);
  EXPECT_EQ(text.length(), 4);
  ASSERT_EQ(text.assign("en"), kOk);
  ASSERT_EQ(text.append(",fr"), kOk);
  EXPECT_STREQ(text.c_str(), "en,fr");
  ByteString copy;
  ASSERT_EQ(text.copyTo(copy), kOk);
  ASSERT_EQ(copy.append(",de"), kOk);
  EXPECT_EQ(text.view(), "en,fr");
  EXPECT_EQ(copy.view(), "en,fr,de");
}

TEST(ByteString, FailedAllocationKeepsTheOldText) {
  ByteString text;
  ASSERT_EQ(text.assign("kept"), kOk);
  // Makes the next allocation fail. The hook is armed again for the append, and 0 switches it off.
  platform::testing::failNthAllocation(1);
  EXPECT_EQ(text.assign("lost"), kNoMemory);
  platform::testing::failNthAllocation(1);
  EXPECT_EQ(text.append(" lost"), kNoMemory);
  platform::testing::failNthAllocation(0);
  EXPECT_EQ(text.view(), "kept");
}

}  // namespace
}  // namespace svgfilter

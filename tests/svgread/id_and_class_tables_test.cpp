/*
 * Registers ids and class names directly in a load context, without reading a document, and
 * compares the tables that result. Both registerId and registerClasses take context.elementCount
 * as the index of the element being registered, so the tests set that count by hand before a call.
 * Lookups go through findId, and the capacities show how the tables grow.
 */
#include "svgread/id_and_class_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

std::string members(const SvgClassEntry& entry) {
  std::string joined;
  for (const std::int32_t index : entry.members) joined += std::to_string(index) + " ";
  return joined;
}

TEST(IdTable, OneElementPerIdComparedExactly) {
  SvgLoadContext context;
  EXPECT_EQ(registerId(context, " a "), kOk);
  context.elementCount = 1;
  EXPECT_EQ(registerId(context, "A"), kOk);
  context.elementCount = 2;
  // The first id was stored without its spaces, so "a" collides with it, while "A" differs by case
  // and got its own entry. Neither the duplicate nor the blank id adds an entry, which is why the
  // count below stays at 2.
  EXPECT_EQ(registerId(context, "a"), kDuplicateId);
  EXPECT_EQ(registerId(context, " \t"), kBadValue);
  ASSERT_EQ(context.ids.count(), 2);
  EXPECT_EQ(context.ids[0].elementIndex, 0);
  EXPECT_EQ(context.ids[0].id.view(), "a");
  EXPECT_EQ(context.ids[1].elementIndex, 1);
  EXPECT_EQ(context.ids[1].id.view(), "A");
}

TEST(IdTable, FindsTheElementOfAnIdAfterTheTableMoved) {
  SvgLoadContext context;
  // Enough ids for the table to move several times: the index must still
  // see every one.
  for (int i = 0; i < 200; ++i) {
    context.elementCount = i;
    ASSERT_EQ(registerId(context, "n" + std::to_string(i)), kOk);
  }
  EXPECT_EQ(findId(context, "n0"), 0);
  EXPECT_EQ(findId(context, "n199"), 199);
  EXPECT_EQ(findId(context, "N1"), -1);
  EXPECT_EQ(findId(context, ""), -1);
  EXPECT_EQ(registerId(context, "n150"), kDuplicateId);
}

TEST(IdTable, GrowsByTwentyAfterTen) {
  SvgLoadContext context;
  for (int i = 0; i < 31; ++i) {
    context.elementCount = i;
    ASSERT_EQ(registerId(context, "id" + std::to_string(i)), kOk);
    // The tenth id (i = 9) fills the first block of 10, the eleventh moves the table to 30 and the
    // thirty-first to 50.
    const int expected = i < 10 ? 10 : i < 30 ? 30 : 50;
    EXPECT_EQ(context.ids.capacity(), expected) << i;
  }
}

TEST(ClassTable, ListsEachElementUnderEachName) {
  SvgLoadContext context;
  EXPECT_EQ(registerClasses(context, "a b a"), kOk);
  context.elementCount = 1;
  EXPECT_EQ(registerClasses(context, "\tb\r\nA  "), kOk);
  EXPECT_EQ(registerClasses(context, ""), kOk);
  ASSERT_EQ(context.classes.count(), 3);
  EXPECT_EQ(context.classes[0].name.view(), "a");
  // A name repeated within one attribute lists the element again: "a b a" on element 0 gives the
  // members 0 0.
  EXPECT_EQ(members(context.classes[0]), "0 0 ");
  EXPECT_EQ(context.classes[1].name.view(), "b");
  EXPECT_EQ(members(context.classes[1]), "0 1 ");
  EXPECT_EQ(context.classes[2].name.view(), "A");
  EXPECT_EQ(members(context.classes[2]), "1 ");
}

TEST(ClassTable, GrowsByTenAfterFiveAndMembersByTwentyAfterTen) {
  SvgLoadContext context;
  for (int i = 0; i < 6; ++i) ASSERT_EQ(registerClasses(context, "c" + std::to_string(i)), kOk);
  // Six names are one more than the first block of 5, so the table grows once, to 5 + 10 = 15.
  EXPECT_EQ(context.classes.capacity(), 15);
  for (int i = 1; i < 11; ++i) {
    context.elementCount = i;
    ASSERT_EQ(registerClasses(context, "c0"), kOk);
  }
  // The first loop registered c0 for element 0 and the second for elements 1 to 10. These 11
  // members outgrow a block of 10, which then becomes 10 + 20 = 30.
  EXPECT_EQ(context.classes[0].members.count(), 11);
  EXPECT_EQ(context.classes[0].members.capacity(), 30);
}

}  // namespace
}  // namespace svgfilter::svgread

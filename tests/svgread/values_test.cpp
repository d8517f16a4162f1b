/*
 * Checks the value types that parsed attributes are stored in: what a newly made value holds, and
 * that copyTo gives the destination its own memory with the same content. The copies are compared
 * by description, then by buffer address.
 */
#include "svgread/values.h"

#include <gtest/gtest.h>

#include "describe.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;

TEST(ValueTypes, ClearedValuesAreZeroAndNull) {
  const SvgLength length;
  EXPECT_EQ(length.unit, SvgLengthUnit::kIn);
  EXPECT_EQ(length.value, 0);
  const SvgPaint paint;
  EXPECT_EQ(describe(paint), "type=0 form=0 rgb=0,0,0 text=null");
  const SvgUrlRef reference;
  EXPECT_EQ(reference.kind, kUrlNone);
  EXPECT_TRUE(reference.id.isNull());
  const SvgLengthList list;
  EXPECT_EQ(describe(list), "kind=0 ");
}

// Equal descriptions alone would also pass if both values pointed at one buffer, so the addresses
// must differ as well.
TEST(ValueTypes, CopiesShareNoMemory) {
  SvgPaint paint;
  paint.type = kPaintReference;
  ASSERT_EQ(paint.color.text.assign("grad"), kOk);
  paint.color.green = {50, 1};
  SvgPaint paintCopy;
  ASSERT_EQ(paint.copyTo(paintCopy), kOk);
  EXPECT_EQ(describe(paintCopy), describe(paint));
  EXPECT_NE(paintCopy.color.text.c_str(), paint.color.text.c_str());

  SvgUrlRef reference;
  reference.kind = kUrlReference;
  ASSERT_EQ(reference.id.assign("m"), kOk);
  SvgUrlRef referenceCopy;
  ASSERT_EQ(reference.copyTo(referenceCopy), kOk);
  EXPECT_EQ(referenceCopy.kind, kUrlReference);
  EXPECT_EQ(referenceCopy.id.view(), "m");
  EXPECT_NE(referenceCopy.id.c_str(), reference.id.c_str());

  SvgLengthList list;
  list.kind = kLengthListItems;
  // Enough items to make the list hold a buffer worth comparing; each has its index as value, so a
  // lost or reordered item shows.
  for (int i = 0; i < 25; ++i) ASSERT_EQ(list.items.append({SvgLengthUnit::kPx, double(i), 0}), kOk);
  SvgLengthList listCopy;
  ASSERT_EQ(list.copyTo(listCopy), kOk);
  EXPECT_EQ(describe(listCopy), describe(list));
  EXPECT_NE(listCopy.items.data(), list.items.data());
}

// The destination already holds "red", so the copy has to clear it and not merely skip a null
// source.
TEST(ValueTypes, CopyingANullTextGivesANullText) {
  SvgColor color;
  ASSERT_EQ(color.text.assign("red"), kOk);
  const SvgColor cleared;
  ASSERT_EQ(cleared.copyTo(color), kOk);
  EXPECT_TRUE(color.text.isNull());
}

}  // namespace
}  // namespace svgfilter::svgread

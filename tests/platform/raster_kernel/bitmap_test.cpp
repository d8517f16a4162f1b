/*
 * Exercises the bitmap calls on a plain 24-bit record: describing computes the layout without
 * allocating, allocating attaches pixels, and a device context then draws into them. The painting
 * tests attach a context, draw or fill, release the context, and then read rows back through
 * getRow. Row numbers count up from the bottom of the image, while surface coordinates count down
 * from the top.
 */
#include "platform/raster_kernel/bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/raster_kernel/device_context.h"
#include "platform/raster_kernel/device_context_surface.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::raster {
namespace {

// A described bitmap with pixels, freed at the end of the test.
struct TestBitmap {
  TestBitmap(std::int32_t width, std::int32_t height) {
    // gtest's fatal ASSERT macros cannot be used in a constructor, so failures here are recorded
    // and the test body still runs.
    EXPECT_EQ(describeBitmap(record, sizeof(BitmapRecord), width, height, 24), kOk);
    EXPECT_EQ(allocatePixels(record, 1), kOk);
  }
  ~TestBitmap() { freePixels(record); }
  std::vector<std::uint8_t> row(std::int32_t number) const {
    std::vector<std::uint8_t> bytes(std::size_t(record.bytesPerRow));
    EXPECT_EQ(getRow(record, bytes.data(), number, record.bytesPerRow), kOk);
    return bytes;
  }
  BitmapRecord record{};
};

TEST(Bitmap, RowsArePaddedToFourBytes) {
  // Three bytes per pixel, rounded up to a multiple of 4: width 5 gives 15, padded to 16, while
  // width 640 gives 1920 and needs no padding.
  const std::pair<int, int> cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {640, 1920}};
  for (const auto& [width, bytesPerRow] : cases) {
    SCOPED_TRACE(width);
    BitmapRecord bitmap{};
    ASSERT_EQ(describeBitmap(bitmap, sizeof(BitmapRecord), width, 7, 24), kOk);
    EXPECT_EQ(bitmap.bytesPerRow, bytesPerRow);
    EXPECT_EQ(bitmap.imageSize, std::uint32_t(bytesPerRow * 7));
    EXPECT_EQ(bitmap.height, 7);
    EXPECT_EQ(bitmap.pixels, nullptr);
  }
}

TEST(Bitmap, RefusesBadDescriptionsBeforeAllocating) {
  BitmapRecord bitmap{};
  EXPECT_EQ(describeBitmap(bitmap, 100, 1, 1, 24), kMissing);
  EXPECT_EQ(describeBitmap(bitmap, sizeof(BitmapRecord), 1, 1, 32), kMissing);
  EXPECT_EQ(describeBitmap(bitmap, sizeof(BitmapRecord), -1, 1, 24), kMissing);
  // Sides beyond the limit are answered with kNoMemory, unlike the malformed arguments above,
  // which give kMissing.
  EXPECT_EQ(describeBitmap(bitmap, sizeof(BitmapRecord), kMaxBitmapSide + 1, 1, 24), kNoMemory);
  EXPECT_EQ(describeBitmap(bitmap, sizeof(BitmapRecord), 1, kMaxBitmapSide + 1, 24), kNoMemory);
  // 32767 x 32767 x 3 bytes is beyond 2^31 - 1.
  EXPECT_EQ(describeBitmap(bitmap, sizeof(BitmapRecord), kMaxBitmapSide, kMaxBitmapSide, 24), kNoMemory);
  // No description above succeeded, so the record has nothing to allocate from.
  EXPECT_EQ(allocatePixels(bitmap, 1), kMissing);
}

TEST(Bitmap, RowZeroIsTheBottomRowOfTheImage) {
  TestBitmap bitmap(2, 3);
  // Paint through a device context: the surface's top row (y = 0) red, its
  // bottom row (y = 2) blue.
  DeviceContext* context = createDeviceContext(bitmap.record);
  ASSERT_NE(context, nullptr);
  cairo_t* cr = cairo_create(deviceContextSurface(*context));
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_rectangle(cr, 0, 0, 2, 1);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_rectangle(cr, 0, 2, 2, 1);
  cairo_fill(cr);
  cairo_destroy(cr);
  // The context is released before the rows are read; the release also clears the record's pointer
  // to it.
  releaseDeviceContext(context);
  EXPECT_EQ(bitmap.record.context, nullptr);
  // Pixels are blue, green, red.
  const std::vector<std::uint8_t> bottom = bitmap.row(0);
  const std::vector<std::uint8_t> top = bitmap.row(2);
  // Two pixels take 6 of the row's 8 bytes; the last two are padding and are not compared.
  EXPECT_EQ(std::vector<std::uint8_t>(bottom.begin(), bottom.begin() + 6), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0}));
  EXPECT_EQ(std::vector<std::uint8_t>(top.begin(), top.begin() + 6), (std::vector<std::uint8_t>{0, 0, 255, 0, 0, 255}));
  // A height of 3 has rows 0 to 2, so row 3 is refused.
  EXPECT_EQ(getRow(bitmap.record, std::vector<std::uint8_t>(8).data(), 3, 8), kMissing);
}

TEST(Bitmap, FillReachesTheBitmapAndAnAttachedContext) {
  TestBitmap bitmap(3, 2);
  DeviceContext* context = createDeviceContext(bitmap.record);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(createDeviceContext(bitmap.record), nullptr);  // one context per bitmap
  // 0x00BBGGRR: red 0x11, green 0x22, blue 0x33.
  ASSERT_EQ(fillBitmap(bitmap.record, 0x332211), kOk);
  releaseDeviceContext(context);
  for (int row = 0; row < 2; ++row) {
    const std::vector<std::uint8_t> bytes = bitmap.row(row);
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(bytes[3 * x + 0], 0x33);
      EXPECT_EQ(bytes[3 * x + 1], 0x22);
      EXPECT_EQ(bytes[3 * x + 2], 0x11);
    }
  }
}

TEST(Bitmap, AccessIsCountedAndNeedsPixels) {
  TestBitmap bitmap(1, 1);
  EXPECT_EQ(accessPixels(bitmap.record), kOk);
  EXPECT_EQ(bitmap.record.accessCount, 1);
  releaseAccess(bitmap.record);
  EXPECT_EQ(bitmap.record.accessCount, 0);
  BitmapRecord empty{};
  EXPECT_EQ(accessPixels(empty), kMissing);
  EXPECT_EQ(createDeviceContext(empty), nullptr);
}

}  // namespace
}  // namespace svgfilter::raster

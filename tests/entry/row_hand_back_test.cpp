/*
 * Drives handBackRows with a small rendered bitmap and a callback that records its arguments.
 * Stored rows are numbered by their first byte, which lets the tests see in which order they are
 * handed out. The recorder travels through the user data pointer and also decides when the
 * callback stops. Allocation failure is forced through the test hook, which must be switched off
 * again afterwards.
 */
#include "entry/row_hand_back.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/raster_kernel/bitmap.h"
#include "platform/win32/allocation_hook.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::entry {
namespace {

// What the callback saw of each call.
struct Call {
  void* callbackArg;
  HostBitmap* bitmap;
  std::uint8_t firstByte;
  std::int32_t flags;
  std::int32_t rowNumber;
  std::int32_t lineCount;
  void* userData;
};

struct Recorder {
  std::vector<Call> calls;
  std::int32_t stopAtRow = -1;  // answer 0 on this row
};

int32_t SVGFILTER_CALL record(void* callbackArg, HostBitmap* bitmap, uint8_t* row, int32_t flags, int32_t rowNumber,
                              int32_t lineCount, void* userData) {
  auto* recorder = static_cast<Recorder*>(userData);
  // Only the row's first byte is kept, which is enough to identify the stored row it came from.
  recorder->calls.push_back({callbackArg, bitmap, row[0], flags, rowNumber, lineCount, userData});
  return rowNumber == recorder->stopAtRow ? 0 : 1;
}

// A rendered bitmap whose stored row n starts with the byte n.
struct Rendered {
  explicit Rendered(std::int32_t height) {
    EXPECT_EQ(raster::describeBitmap(bitmap, sizeof bitmap, 2, height, 24), kOk);
    EXPECT_EQ(raster::allocatePixels(bitmap, 1), kOk);
    // Two 24-bit pixels take 6 of the row's bytes, padded to 8. The number is stored in one byte,
    // so it stays unique for heights up to 256.
    for (std::int32_t n = 0; n < height; ++n) bitmap.pixels[std::size_t(n) * bitmap.bytesPerRow] = std::uint8_t(n);
  }
  ~Rendered() { raster::freePixels(bitmap); }
  raster::BitmapRecord bitmap{};
};

TEST(RowHandBack, HandsRowsTopFirstWithFirstAndLastFlags) {
  // Every row has 3, the first adds 4 and the last adds 8, so a single row has all of them: 15.
  const std::pair<std::int32_t, std::vector<std::int32_t>> cases[] = {
      {1, {15}}, {3, {7, 3, 11}}, {4, {7, 3, 3, 11}}};
  for (const auto& [height, flags] : cases) {
    SCOPED_TRACE(height);
    Rendered rendered(height);
    HostBitmap host{};
    Recorder recorder;
    int argument = 0;
    EXPECT_EQ(handBackRows(&argument, &host, rendered.bitmap, record, &recorder), kOk);
    // Ends the test on a wrong count, since the loop below indexes the calls by the expected
    // number of flags.
    ASSERT_EQ(recorder.calls.size(), flags.size());
    for (std::size_t i = 0; i < flags.size(); ++i) {
      const Call& call = recorder.calls[i];
      EXPECT_EQ(call.flags, flags[i]);
      EXPECT_EQ(call.rowNumber, std::int32_t(i));
      EXPECT_EQ(call.firstByte, height - 1 - std::int32_t(i));  // stored rows in reverse
      EXPECT_EQ(call.lineCount, 1);
      EXPECT_EQ(call.callbackArg, &argument);
      EXPECT_EQ(call.bitmap, &host);
      EXPECT_EQ(call.userData, &recorder);
    }
  }
}

TEST(RowHandBack, StopsAtTheFirstResultOtherThanOne) {
  Rendered rendered(5);
  HostBitmap host{};
  Recorder recorder;
  recorder.stopAtRow = 2;
  // The callback's answer is returned unchanged, after rows 0, 1 and 2 of five.
  EXPECT_EQ(handBackRows(nullptr, &host, rendered.bitmap, record, &recorder), 0);
  EXPECT_EQ(recorder.calls.size(), 3u);
}

TEST(RowHandBack, NoRowsIsSuccessAndNoBufferIsNoMemory) {
  Rendered empty(0);
  HostBitmap host{};
  Recorder recorder;
  EXPECT_EQ(handBackRows(nullptr, &host, empty.bitmap, record, &recorder), kOk);
  EXPECT_TRUE(recorder.calls.empty());
  Rendered rendered(2);
  // Armed after the bitmap has its pixels, so the first allocation to fail is one made by
  // handBackRows.
  platform::testing::failNthAllocation(1);
  EXPECT_EQ(handBackRows(nullptr, &host, rendered.bitmap, record, &recorder), kNoMemory);
  platform::testing::failNthAllocation(0);
  // The recorder is shared with the empty bitmap's call, so this shows that neither call reached
  // the callback.
  EXPECT_TRUE(recorder.calls.empty());
}

}  // namespace
}  // namespace svgfilter::entry

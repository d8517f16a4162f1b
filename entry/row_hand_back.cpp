/*
 * Copies a rendered bitmap into a single row buffer, line by line, and calls the host for each.
 * The buffer is overwritten by the next row and released at the end, so a callback must copy what
 * it wants to keep. Pixel access stays open around the loop and is closed even when a callback
 * stops it early.
 */
#include "entry/row_hand_back.h"

#include "platform/raster_kernel/bitmap.h"
#include "platform/raster_kernel/memory.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::entry {
namespace {

constexpr std::int32_t kRowFlags = 0x3;
constexpr std::int32_t kFirstRowFlag = 0x4;
constexpr std::int32_t kLastRowFlag = 0x8;
constexpr std::int32_t kLinesPerCall = 1;

}  // namespace

std::int32_t handBackRows(void* callbackArg, HostBitmap* hostBitmap, raster::BitmapRecord& rendered,
                          RowCallback callback, void* userData) noexcept {
  auto* row = static_cast<std::uint8_t*>(raster::allocate(static_cast<std::size_t>(rendered.bytesPerRow)));
  if (row == nullptr) return kNoMemory;
  raster::accessPixels(rendered);
  std::int32_t result = kOk;
  for (std::int32_t i = 0; i < rendered.height && result == kOk; ++i) {
    // With height 3, i = 0, 1, 2 fetches kernel rows 2, 1, 0.
    raster::getRow(rendered, row, rendered.height - 1 - i, rendered.bytesPerRow);
    std::int32_t flags = kRowFlags;
    // A bitmap of one row passes both tests and gets flags 15.
    if (i == 0) flags |= kFirstRowFlag;
    if (i == rendered.height - 1) flags |= kLastRowFlag;
    result = callback(callbackArg, hostBitmap, row, flags, i, kLinesPerCall, userData);
  }
  raster::releaseAccess(rendered);
  raster::release(row);
  return result;
}

}  // namespace svgfilter::entry

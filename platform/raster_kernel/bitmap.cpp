/*
 * Manages bitmap records and their pixel memory. describeBitmap fixes the geometry, allocatePixels
 * then takes imageSize bytes for it, and the fill and row functions find each row through
 * bytesPerRow. Functions that touch pixels refuse a record whose pixel pointer is null. The
 * kBitmapOwnsPixels flag decides whether freePixels releases the memory or just forgets the
 * pointer.
 */
#include "platform/raster_kernel/bitmap.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/raster_kernel/device_context.h"
#include "platform/raster_kernel/memory.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::raster {
namespace {

constexpr std::int32_t kSupportedBitsPerPixel = 24;

bool isDescribed(const BitmapRecord& bitmap) { return bitmap.structSize == sizeof(BitmapRecord); }

}  // namespace

std::int32_t describeBitmap(BitmapRecord& bitmap, std::int32_t recordSize, std::int32_t width,
                            std::int32_t height, std::int32_t bitsPerPixel) noexcept {
  if (recordSize != sizeof(BitmapRecord) || bitsPerPixel != kSupportedBitsPerPixel || width < 0 || height < 0) {
    return kMissing;
  }
  if (width > kMaxBitmapSide || height > kMaxBitmapSide) return kNoMemory;
  // Width 5 needs 15 bytes and is padded to 16.
  const std::int32_t rowBytes = bytesPerRowFor(width, bitsPerPixel);
  // 64-bit, because two permitted sides can still overflow: 32767 x 32767 has rows of 98304 bytes,
  // over 3.2 billion in all, and is refused below.
  const std::int64_t imageBytes = std::int64_t{rowBytes} * height;
  if (imageBytes > std::numeric_limits<std::int32_t>::max()) return kNoMemory;
  // Resets the whole record without freeing anything, so pixels it owns must be freed beforehand.
  bitmap = BitmapRecord{};
  bitmap.structSize = sizeof(BitmapRecord);
  bitmap.width = width;
  bitmap.height = height;
  bitmap.bitsPerPixel = bitsPerPixel;
  bitmap.bytesPerRow = rowBytes;
  bitmap.bottomUp = 1;
  bitmap.imageSize = static_cast<std::uint32_t>(imageBytes);
  return kOk;
}

std::int32_t allocatePixels(BitmapRecord& bitmap, std::int32_t owned) noexcept {
  if (!isDescribed(bitmap) || owned != 1) return kMissing;
  // Lets a repeated call replace the old pixels instead of leaking them. If the allocation then
  // fails, the record has no pixels.
  freePixels(bitmap);
  bitmap.pixels = static_cast<std::uint8_t*>(allocate(bitmap.imageSize));
  if (bitmap.pixels == nullptr) return kNoMemory;
  bitmap.flags |= kBitmapOwnsPixels;
  return kOk;
}

std::int32_t fillBitmap(BitmapRecord& bitmap, std::uint32_t color) noexcept {
  if (bitmap.pixels == nullptr) return kMissing;
  // Stored order is blue, green, red: 0x00112233 becomes the bytes 11 22 33 (hex). Row padding is
  // not written.
  const std::uint8_t pixel[3] = {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
                                 static_cast<std::uint8_t>(color)};
  for (std::int32_t y = 0; y < bitmap.height; ++y) {
    std::uint8_t* row = bitmap.pixels + std::size_t(y) * std::size_t(bitmap.bytesPerRow);
    for (std::int32_t x = 0; x < bitmap.width; ++x) std::memcpy(row + 3 * std::size_t(x), pixel, 3);
  }
  // The context has its own copy of the picture and writes it back when released, which would undo
  // a fill made in the bitmap alone.
  if (bitmap.context != nullptr) fillDeviceContext(*bitmap.context, color);
  return kOk;
}

void freePixels(BitmapRecord& bitmap) noexcept {
  if ((bitmap.flags & kBitmapOwnsPixels) != 0) release(bitmap.pixels);
  bitmap.pixels = nullptr;
  bitmap.flags &= ~kBitmapOwnsPixels;
}

std::int32_t accessPixels(BitmapRecord& bitmap) noexcept {
  if (bitmap.pixels == nullptr) return kMissing;
  ++bitmap.accessCount;
  return kOk;
}

void releaseAccess(BitmapRecord& bitmap) noexcept {
  // An unmatched release leaves the count at 0.
  if (bitmap.accessCount > 0) --bitmap.accessCount;
}

std::int32_t getRow(const BitmapRecord& bitmap, void* buffer, std::int32_t row, std::int32_t byteCount) noexcept {
  if (bitmap.pixels == nullptr || buffer == nullptr || row < 0 || row >= bitmap.height || byteCount < 0) {
    return kMissing;
  }
  // A larger request is cut to one row, padding included; the rest of the buffer stays untouched
  // and the result is still kOk.
  const std::int32_t bytes = std::min(byteCount, bitmap.bytesPerRow);
  std::memcpy(buffer, bitmap.pixels + std::size_t(row) * std::size_t(bitmap.bytesPerRow), std::size_t(bytes));
  return kOk;
}

}  // namespace svgfilter::raster

// The raster kernel's bitmaps: 24-bit blue-green-red pixels, bottom-up rows
// padded to 4 bytes (see bitmap_record.h).
#pragma once

#include <cstdint>

#include "platform/raster_kernel/bitmap_record.h"

namespace svgfilter::raster {

// The largest width or height a bitmap may have.
inline constexpr std::int32_t kMaxBitmapSide = 32767;

// Bytes of one row: ((bitsPerPixel * width + 31) / 32) * 4.
constexpr std::int32_t bytesPerRowFor(std::int32_t width, std::int32_t bitsPerPixel) noexcept {
  return static_cast<std::int32_t>((std::int64_t{bitsPerPixel} * width + 31) / 32 * 4);
}

// Sets the record up for a bitmap of the given size with no pixels yet.
// `recordSize` must be sizeof(BitmapRecord) and `bitsPerPixel` 24 (kMissing
// otherwise, also for a negative size). A side beyond kMaxBitmapSide, or
// pixels beyond 2^31 - 1 bytes, give kNoMemory before anything is allocated.
std::int32_t describeBitmap(BitmapRecord& bitmap, std::int32_t recordSize, std::int32_t width,
                            std::int32_t height, std::int32_t bitsPerPixel) noexcept;

// Allocates the described bitmap's pixels, zero-filled (black). `owned` must
// be 1. kOk, kMissing for a record not described, or kNoMemory.
std::int32_t allocatePixels(BitmapRecord& bitmap, std::int32_t owned) noexcept;

// Every pixel becomes `color` (0x00BBGGRR), including those of a device
// context drawing on the bitmap.
std::int32_t fillBitmap(BitmapRecord& bitmap, std::uint32_t color) noexcept;

// Frees the pixels; the record stays described.
void freePixels(BitmapRecord& bitmap) noexcept;

// Pixels are readable between accessPixels and releaseAccess.
std::int32_t accessPixels(BitmapRecord& bitmap) noexcept;
void releaseAccess(BitmapRecord& bitmap) noexcept;

// Copies up to `byteCount` bytes of the row numbered `row` (0 = bottom row)
// into `buffer`. kOk, or kMissing for a row outside the bitmap or a bitmap
// without pixels.
std::int32_t getRow(const BitmapRecord& bitmap, void* buffer, std::int32_t row,
                    std::int32_t byteCount) noexcept;

}  // namespace svgfilter::raster

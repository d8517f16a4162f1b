// The file layer: raster images in standard formats, decoded into and encoded
// from raster-kernel bitmaps. PNG and JPEG are read, PNG is written; every
// bitmap it makes has 24 bits per pixel.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/raster_kernel/bitmap_record.h"

namespace svgfilter::filelayer {

// The file layer's format code of PNG.
inline constexpr std::int32_t kFormatPng = 75;
// Images with more pixels than this are refused before their pixels are
// decoded (kImageTooLarge).
inline constexpr std::int64_t kMaxDecodedPixels = 256'000'000;

// Decodes a PNG or JPEG file into `bitmap`, whose previous contents (which
// must hold no pixels) are replaced. `recordSize` is sizeof(BitmapRecord);
// `bitsPerPixel` 0 keeps the file's depth, which this layer always delivers
// as 24. kOk; kOpenFailed or kReadError for the file; kUnsupportedImage for
// data that is neither format or is corrupt; kImageTooLarge; kNoMemory. On
// failure the bitmap holds no pixels.
std::int32_t loadImageFile(const char16_t* path, raster::BitmapRecord& bitmap, std::int32_t recordSize,
                           std::int32_t bitsPerPixel) noexcept;

// The same for image bytes in memory.
std::int32_t loadImageMemory(const void* data, std::size_t byteCount, raster::BitmapRecord& bitmap,
                             std::int32_t recordSize, std::int32_t bitsPerPixel) noexcept;

// Encodes the bitmap as PNG (`format` kFormatPng) into `buffer`. On success
// `length` is the PNG's length. When the buffer is too small the result is
// kBufferTooSmall and `length` the size needed, so the caller can grow the
// buffer and try again; other failures give kMissing (bad arguments) or
// kUnsupportedImage, with `length` 0.
std::int32_t savePngMemory(void* buffer, std::size_t bufferSize, std::size_t& length,
                           const raster::BitmapRecord& bitmap, std::int32_t format) noexcept;

// Writes the bitmap as a PNG file (`format` kFormatPng, `bitsPerPixel` 24),
// replacing an existing file. kOk, kOpenFailed, kWriteError, or a failure of
// the encoding.
std::int32_t savePngFile(const char16_t* path, const raster::BitmapRecord& bitmap, std::int32_t format,
                         std::int32_t bitsPerPixel) noexcept;

}  // namespace svgfilter::filelayer

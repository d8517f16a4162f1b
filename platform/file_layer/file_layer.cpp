/*
 * Picks a decoder by the leading bytes of the data, not by a file name, and encodes bitmaps as PNG
 * into memory or a file. Loading a file reads it whole into a kernel buffer and then takes the
 * in-memory path, so both share one detection step. Saving a file encodes completely in memory
 * before the output is opened.
 */
#include "platform/file_layer/file_layer.h"

#include <limits>

#include "platform/file_layer/jpeg_codec.h"
#include "platform/file_layer/png_codec.h"
#include "platform/raster_kernel/files.h"
#include "platform/raster_kernel/memory.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::filelayer {
namespace {

// A record size other than this build's BitmapRecord means the caller has a different layout, so
// the request is refused before the bitmap is touched.
bool acceptedRequest(std::int32_t recordSize, std::int32_t bitsPerPixel) {
  return recordSize == sizeof(raster::BitmapRecord) && (bitsPerPixel == 0 || bitsPerPixel == 24);
}

// Closes a raster-kernel file and frees a raster-kernel buffer at the end of
// a scope.
struct OpenFile {
  std::int32_t number;
  ~OpenFile() { raster::closeFile(number); }
};
// Meant to stay a local: a copy would release the same bytes twice.
struct Buffer {
  void* bytes;
  ~Buffer() { raster::release(bytes); }
};

}  // namespace

std::int32_t loadImageMemory(const void* data, std::size_t byteCount, raster::BitmapRecord& bitmap,
                             std::int32_t recordSize, std::int32_t bitsPerPixel) noexcept {
  // Null data passes only with a count of 0; it then matches neither signature and ends as
  // kUnsupportedImage.
  if ((data == nullptr && byteCount != 0) || !acceptedRequest(recordSize, bitsPerPixel)) return kMissing;
  // Overwrites the record without freeing, so pixels still attached would be lost. Refused
  // arguments return before this and leave the record as it was.
  bitmap = raster::BitmapRecord{};
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  if (looksLikePng(bytes, byteCount)) return decodePng(bytes, byteCount, bitmap);
  if (looksLikeJpeg(bytes, byteCount)) return decodeJpeg(bytes, byteCount, bitmap);
  return kUnsupportedImage;
}

std::int32_t loadImageFile(const char16_t* path, raster::BitmapRecord& bitmap, std::int32_t recordSize,
                           std::int32_t bitsPerPixel) noexcept {
  if (!acceptedRequest(recordSize, bitsPerPixel)) return kMissing;
  const OpenFile file{raster::openFile(path, raster::FileMode::kReadOnly)};
  if (file.number < 0) return kOpenFailed;
  // The end position is the file's length; the second seek goes back to the start, without which
  // the read would begin at the end.
  const std::int32_t length = raster::seekFile(file.number, 0, raster::kSeekEnd);
  if (length < 0 || raster::seekFile(file.number, 0, raster::kSeekStart) != 0) return kReadError;
  const Buffer buffer{raster::allocate(static_cast<std::size_t>(length))};
  if (buffer.bytes == nullptr) return kNoMemory;
  // A short read counts as a failure, so a partly filled buffer never reaches the decoders.
  if (raster::readFile(file.number, buffer.bytes, length) != length) return kReadError;
  return loadImageMemory(buffer.bytes, static_cast<std::size_t>(length), bitmap, recordSize, bitsPerPixel);
}

std::int32_t savePngMemory(void* buffer, std::size_t bufferSize, std::size_t& length,
                           const raster::BitmapRecord& bitmap, std::int32_t format) noexcept {
  length = 0;
  if (format != kFormatPng) return kMissing;
  const std::int32_t result = encodePng(bitmap, buffer, bufferSize, length);
  // Without a buffer the encoder only measured: nothing is written yet.
  return result == kOk && buffer == nullptr ? kBufferTooSmall : result;
}

std::int32_t savePngFile(const char16_t* path, const raster::BitmapRecord& bitmap, std::int32_t format,
                         std::int32_t bitsPerPixel) noexcept {
  if (format != kFormatPng || bitsPerPixel != 24) return kMissing;
  // Most images compress below their raw size; the rare one that does not
  // is encoded again into the size the first attempt reported.
  std::size_t capacity = std::size_t{bitmap.imageSize} + 1024;
  std::size_t length = 0;
  Buffer png{nullptr};
  // With imageSize 30000 the first buffer has 31024 bytes. If the PNG needs 31500, the first
  // attempt sets length to that and the second allocates exactly it; a second kBufferTooSmall is
  // returned to the caller.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Frees the first attempt's buffer, and png.bytes is reassigned at once, so the destructor
    // releases only the latest one.
    raster::release(png.bytes);
    png.bytes = raster::allocate(capacity);
    if (png.bytes == nullptr) return kNoMemory;
    const std::int32_t encoded = encodePng(bitmap, png.bytes, capacity, length);
    if (encoded == kOk) break;
    if (encoded != kBufferTooSmall || attempt == 1) return encoded;
    capacity = length;
  }
  if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return kImageTooLarge;
  // Opened only after the encoding has succeeded, so a failed encoding leaves an existing file
  // untouched.
  const OpenFile file{raster::openFile(path, raster::FileMode::kWriteCreate)};
  if (file.number < 0) return kOpenFailed;
  const auto count = static_cast<std::int32_t>(length);
  return raster::writeFile(file.number, png.bytes, count) == count ? kOk : kWriteError;
}

}  // namespace svgfilter::filelayer

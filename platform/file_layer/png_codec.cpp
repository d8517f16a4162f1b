/*
 * Converts between PNG data and bottom-up 24-bit bitmaps. Decoding reads the header first, so the
 * size limits apply before pixels are allocated, and then reads straight into the bitmap; encoding
 * passes the bitmap's rows to libpng without a copy.
 */
#include "platform/file_layer/png_codec.h"

#include <png.h>

#include <cstring>

#include "platform/file_layer/decoded_bitmap.h"
#include "platform/raster_kernel/bitmap.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::filelayer {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Transparent pixels are composed onto white, the colour of the page the
// bitmap is drawn on.
constexpr png_color kBackground = {255, 255, 255};

// Bitmap rows are stored bottom-up; libpng takes that as a negative stride.
png_int_32 bottomUpStride(const raster::BitmapRecord& bitmap) { return -static_cast<png_int_32>(bitmap.bytesPerRow); }

}  // namespace

// The length test comes first, so short or empty data is never read.
bool looksLikePng(const std::uint8_t* data, std::size_t byteCount) noexcept {
  return byteCount >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0;
}

std::int32_t decodePng(const std::uint8_t* data, std::size_t byteCount, raster::BitmapRecord& bitmap) noexcept {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&image, data, byteCount) == 0) return kUnsupportedImage;
  image.format = PNG_FORMAT_BGR;
  const std::int32_t prepared = prepareDecodedBitmap(bitmap, image.width, image.height);
  if (prepared != kOk) {
    // Reading stops before png_image_finish_read, which would otherwise release libpng's state, so
    // it must be freed here.
    png_image_free(&image);
    return prepared;
  }
  // With a negative stride libpng still takes the lowest address and puts the top row last: for 3
  // rows of 8 bytes it starts at pixels + 16.
  if (png_image_finish_read(&image, &kBackground, bitmap.pixels, bottomUpStride(bitmap), nullptr) == 0) {
    raster::freePixels(bitmap);
    return kUnsupportedImage;
  }
  return kOk;
}

std::int32_t encodePng(const raster::BitmapRecord& bitmap, void* buffer, std::size_t bufferSize,
                       std::size_t& length) noexcept {
  length = 0;
  if (bitmap.pixels == nullptr || bitmap.bitsPerPixel != 24 || bitmap.width <= 0 || bitmap.height <= 0) {
    return kMissing;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width);
  image.height = static_cast<png_uint_32>(bitmap.height);
  image.format = PNG_FORMAT_BGR;
  // Goes in as the capacity and comes back as the PNG's size. With a null buffer libpng succeeds
  // and only reports the size, so the result is kOk with nothing written.
  png_alloc_size_t bytes = buffer == nullptr ? 0 : bufferSize;
  if (png_image_write_to_memory(&image, buffer, &bytes, 0, bitmap.pixels, bottomUpStride(bitmap), nullptr) != 0) {
    length = bytes;
    return kOk;
  }
  // libpng reports "would have fitted in a bigger buffer" by a grown count.
  if (bytes > (buffer == nullptr ? 0 : bufferSize)) {
    length = bytes;
    return kBufferTooSmall;
  }
  // The count did not grow, so the failure is not one of space and a larger buffer would not help;
  // length stays 0.
  return kUnsupportedImage;
}

}  // namespace svgfilter::filelayer

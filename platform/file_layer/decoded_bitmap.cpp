/*
 * Turns an image size read from a file header into a described 24-bit bitmap with pixels, checking
 * the limits before anything is allocated.
 */
#include "platform/file_layer/decoded_bitmap.h"

#include "platform/file_layer/file_layer.h"
#include "platform/raster_kernel/bitmap.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::filelayer {

std::int32_t prepareDecodedBitmap(raster::BitmapRecord& bitmap, std::uint32_t width, std::uint32_t height) noexcept {
  if (width == 0 || height == 0) return kUnsupportedImage;
  // Widened before multiplying: 65536 x 65536 would wrap to 0 in 32 bits and pass the pixel limit.
  if (std::uint64_t{width} * height > kMaxDecodedPixels || width > raster::kMaxBitmapSide ||
      height > raster::kMaxBitmapSide) {
    return kImageTooLarge;
  }
  const std::int32_t described = raster::describeBitmap(bitmap, sizeof(raster::BitmapRecord),
                                                        static_cast<std::int32_t>(width),
                                                        static_cast<std::int32_t>(height), 24);
  // At this stage kNoMemory is reported as kImageTooLarge; only the pixel allocation below can
  // return kNoMemory itself.
  if (described != kOk) return described == kNoMemory ? kImageTooLarge : described;
  return raster::allocatePixels(bitmap, 1);
}

}  // namespace svgfilter::filelayer

// Shared by the decoders: a described 24-bit bitmap with its pixels, made
// only once the image's size has passed the limits.
#pragma once

#include <cstdint>

#include "platform/raster_kernel/bitmap_record.h"

namespace svgfilter::filelayer {

// kOk with the bitmap described and its pixels allocated; kImageTooLarge
// beyond kMaxDecodedPixels or the raster kernel's limits; kNoMemory.
std::int32_t prepareDecodedBitmap(raster::BitmapRecord& bitmap, std::uint32_t width, std::uint32_t height) noexcept;

}  // namespace svgfilter::filelayer

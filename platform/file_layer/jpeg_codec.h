// JPEG decoding through libjpeg-turbo.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/raster_kernel/bitmap_record.h"

namespace svgfilter::filelayer {

// Compares the first three bytes; shorter data gives false.
bool looksLikeJpeg(const std::uint8_t* data, std::size_t byteCount) noexcept;
// CMYK and YCCK images give kUnsupportedImage, as corrupt data does.
std::int32_t decodeJpeg(const std::uint8_t* data, std::size_t byteCount, raster::BitmapRecord& bitmap) noexcept;

}  // namespace svgfilter::filelayer

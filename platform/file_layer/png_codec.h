// PNG through libpng's simplified interface, which reports corrupt data as
// a failure rather than aborting.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/raster_kernel/bitmap_record.h"

namespace svgfilter::filelayer {

bool looksLikePng(const std::uint8_t* data, std::size_t byteCount) noexcept;
std::int32_t decodePng(const std::uint8_t* data, std::size_t byteCount, raster::BitmapRecord& bitmap) noexcept;
// See savePngMemory in file_layer.h; a null buffer only measures.
std::int32_t encodePng(const raster::BitmapRecord& bitmap, void* buffer, std::size_t bufferSize,
                       std::size_t& length) noexcept;

}  // namespace svgfilter::filelayer

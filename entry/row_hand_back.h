// Hands a rendered bitmap to the host's row callback, one row at a time.
#pragma once

#include <cstdint>

#include "platform/raster_kernel/bitmap_record.h"
#include "svgfilter/filter.h"

namespace svgfilter::entry {

// Calls `callback` for each row, the top row first (the reverse of the
// raster kernel's numbering, which counts from the bottom), with the row
// copied into a buffer of bytesPerRow bytes, flags 3 plus 4 on the first row
// and 8 on the last, and lineCount 1. Stops at the first result other than 1
// and returns it; kOk when every call returned 1 or there are no rows;
// kNoMemory when the buffer cannot be allocated.
std::int32_t handBackRows(void* callbackArg, HostBitmap* hostBitmap, raster::BitmapRecord& rendered,
                          RowCallback callback, void* userData) noexcept;

}  // namespace svgfilter::entry

// A device context: a drawing surface on a bitmap's pixels. Drawing goes to
// the context's own surface; releasing the context writes the surface back
// into the bitmap. While a context exists, filling the bitmap fills it too.
#pragma once

#include <cstdint>

#include "platform/raster_kernel/bitmap_record.h"

namespace svgfilter::raster {

class DeviceContext;

// A context on the bitmap's pixels (which must be allocated), starting with
// their current colours; null on failure or when the bitmap already has one.
DeviceContext* createDeviceContext(BitmapRecord& bitmap) noexcept;
// Writes the surface back into the bitmap and frees the context; null is
// ignored.
void releaseDeviceContext(DeviceContext* context) noexcept;
void fillDeviceContext(DeviceContext& context, std::uint32_t color) noexcept;

}  // namespace svgfilter::raster

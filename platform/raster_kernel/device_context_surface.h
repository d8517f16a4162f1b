// The cairo side of a device context, for the painters of the platform layer
// only (nothing outside platform/ sees cairo).
#pragma once

#include <cairo.h>

#include "platform/raster_kernel/device_context.h"

namespace svgfilter::raster {

// The context's image surface (CAIRO_FORMAT_RGB24, top row first), owned by
// the context.
cairo_surface_t* deviceContextSurface(DeviceContext& context) noexcept;

}  // namespace svgfilter::raster

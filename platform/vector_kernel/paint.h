// Painting a drawing into a device context of the raster kernel.
#pragma once

#include <cstdint>

#include "platform/raster_kernel/device_context.h"
#include "platform/vector_kernel/vector_handle.h"

namespace svgfilter::vector {

// Paints the drawing (`options` must be 1: the whole drawing) onto the
// context: the extents are mapped uniformly (y up) and centred onto the
// handle's destination rectangle, moved by the view origin; what lies
// outside the destination is not painted. Hidden objects, hidden layers and
// clip outlines are not drawn; clip outlines set the clip of the objects
// after them. An object with coordinates that are not finite or that map
// beyond what the rasteriser represents is skipped. The render flag
// kRenderAliased turns anti-aliasing off. An empty destination or empty
// extents paint nothing.
std::int32_t paintDrawing(raster::DeviceContext& context, VectorHandle& handle, std::int32_t options) noexcept;

}  // namespace svgfilter::vector

#include <cmath>

#include "platform/vector_kernel/painter.h"

namespace svgfilter::vector {
namespace {

// The bitmap's pixels (blue-green-red, bottom-up) as an RGB24 surface (top
// row first), or null.
cairo_surface_t* surfaceOf(const raster::BitmapRecord& bitmap) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bitmap.width, bitmap.height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  unsigned char* rows = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (std::int32_t y = 0; y < bitmap.height; ++y) {
    const std::uint8_t* pixel =
        bitmap.pixels + std::size_t(bitmap.height - 1 - y) * std::size_t(bitmap.bytesPerRow);
    auto* words = reinterpret_cast<std::uint32_t*>(rows + std::size_t(y) * std::size_t(stride));
    for (std::int32_t x = 0; x < bitmap.width; ++x, pixel += 3) {
      words[x] = (std::uint32_t{pixel[2]} << 16) | (std::uint32_t{pixel[1]} << 8) | pixel[0];
    }
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace

// The bitmap's top-left corner goes to corner1 and its bottom-right corner
// to corner2, each pixel stretched between them.
void drawImage(PaintTarget& target, const ImageRecord& record) noexcept {
  const raster::BitmapRecord& bitmap = record.bitmap;
  if (bitmap.pixels == nullptr) return;
  const double sx = (record.corner2.x - record.corner1.x) / bitmap.width;
  const double sy = (record.corner2.y - record.corner1.y) / bitmap.height;
  if (sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy)) return;
  cairo_surface_t* surface = surfaceOf(bitmap);
  if (surface == nullptr) return;
  cairo_t* cr = target.cr;
  cairo_save(cr);
  cairo_matrix_t placement{sx, 0, 0, sy, record.corner1.x, record.corner1.y};
  cairo_transform(cr, &placement);
  cairo_set_source_surface(cr, surface, 0, 0);
  cairo_pattern_t* pattern = cairo_get_source(cr);
  // Pad the edges so that a stretched image keeps sharp borders.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, target.aliased ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
  cairo_rectangle(cr, 0, 0, bitmap.width, bitmap.height);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

}  // namespace svgfilter::vector

/*
 * Gives a bitmap a cairo surface to draw on. createDeviceContext copies the pixels into a new
 * RGB24 surface and links the context to the record; releaseDeviceContext copies them back and
 * removes the link. Between the two, surface and bitmap are separate copies that may differ. All
 * copying and filling goes through forEachPixel, which reconciles the two row orders and pixel
 * sizes.
 */
#include "platform/raster_kernel/device_context.h"

#include <cstring>
#include <new>

#include "platform/raster_kernel/device_context_surface.h"

namespace svgfilter::raster {

class DeviceContext {
 public:
  // Takes over the surface, which the destructor destroys. The bitmap is only referenced, so the
  // record must outlive the context and stay at its address.
  DeviceContext(BitmapRecord& bitmap, cairo_surface_t* surface) noexcept : bitmap_(bitmap), surface_(surface) {}
  ~DeviceContext() { cairo_surface_destroy(surface_); }
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  BitmapRecord& bitmap() noexcept { return bitmap_; }
  cairo_surface_t* surface() noexcept { return surface_; }

  // Walks every pixel: `visit(surfaceWord, bitmapPixel)` with the surface's
  // 0x00RRGGBB word and the bitmap's blue-green-red bytes of the same place.
  template <typename Visit>
  void forEachPixel(Visit visit) noexcept {
    // cairo needs a flush before its pixels are accessed directly, and mark_dirty afterwards so
    // that it notices the changes.
    cairo_surface_flush(surface_);
    unsigned char* surfaceRows = cairo_image_surface_get_data(surface_);
    // cairo chooses the row length, so it is asked for rather than computed from the width.
    const int stride = cairo_image_surface_get_stride(surface_);
    for (std::int32_t y = 0; y < bitmap_.height; ++y) {
      auto* words = reinterpret_cast<std::uint32_t*>(surfaceRows + std::size_t(y) * std::size_t(stride));
      // The surface's top row is the bitmap's last stored row.
      std::uint8_t* pixel = bitmap_.pixels + std::size_t(bitmap_.height - 1 - y) * std::size_t(bitmap_.bytesPerRow);
      for (std::int32_t x = 0; x < bitmap_.width; ++x, pixel += 3) visit(words[x], pixel);
    }
    cairo_surface_mark_dirty(surface_);
  }

 private:
  BitmapRecord& bitmap_;
  cairo_surface_t* surface_;
};

namespace {

// The bytes 11 22 33 (hex) give 0x00332211; storeWord is the inverse and drops the unused top
// byte.
std::uint32_t wordOf(const std::uint8_t* bgr) {
  return (std::uint32_t{bgr[2]} << 16) | (std::uint32_t{bgr[1]} << 8) | bgr[0];
}

void storeWord(std::uint32_t word, std::uint8_t* bgr) {
  bgr[0] = static_cast<std::uint8_t>(word);
  bgr[1] = static_cast<std::uint8_t>(word >> 8);
  bgr[2] = static_cast<std::uint8_t>(word >> 16);
}

}  // namespace

DeviceContext* createDeviceContext(BitmapRecord& bitmap) noexcept {
  if (bitmap.pixels == nullptr || bitmap.context != nullptr) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bitmap.width, bitmap.height);
  // On failure cairo returns a surface in an error state, not null, so the status has to be
  // checked.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  auto* context = new (std::nothrow) DeviceContext(bitmap, surface);
  if (context == nullptr) {
    // No context has taken the surface over yet, so it is destroyed here.
    cairo_surface_destroy(surface);
    return nullptr;
  }
  context->forEachPixel([](std::uint32_t& word, const std::uint8_t* bgr) { word = wordOf(bgr); });
  bitmap.context = context;
  return context;
}

void releaseDeviceContext(DeviceContext* context) noexcept {
  if (context == nullptr) return;
  // The write-back comes first, while both the surface and the link to the bitmap exist; the
  // bitmap's pixels must still be allocated.
  context->forEachPixel([](std::uint32_t& word, std::uint8_t* bgr) { storeWord(word, bgr); });
  context->bitmap().context = nullptr;
  delete context;
}

void fillDeviceContext(DeviceContext& context, std::uint32_t color) noexcept {
  // color is 0x00BBGGRR; the surface word is 0x00RRGGBB.
  const std::uint32_t word = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
  context.forEachPixel([word](std::uint32_t& surfaceWord, const std::uint8_t*) { surfaceWord = word; });
}

cairo_surface_t* deviceContextSurface(DeviceContext& context) noexcept { return context.surface(); }

}  // namespace svgfilter::raster

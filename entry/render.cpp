/*
 * Renders a loaded drawing into a temporary 24-bit bitmap and passes its rows to the host.
 * renderToHost describes the bitmap, allocates its pixels, has paint fill them, and hands rows
 * back only once painting has succeeded. The result code is carried from step to step, so the
 * first failure is the one returned.
 */
#include "entry/render.h"

#include "entry/row_hand_back.h"
#include "platform/raster_kernel/bitmap.h"
#include "platform/raster_kernel/device_context.h"
#include "platform/vector_kernel/drawing.h"
#include "platform/vector_kernel/paint.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::entry {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kRenderOptionAliased = 1;

// Paints the drawing into the bitmap's pixels through a device context.
std::int32_t paint(const LoadRequest& request, vector::VectorHandle& drawing, raster::BitmapRecord& bitmap) {
  raster::DeviceContext* context = raster::createDeviceContext(bitmap);
  if (context == nullptr) return kNoMemory;
  // Pixels the drawing does not cover keep this white.
  raster::fillBitmap(bitmap, kWhite);
  std::int32_t result = vector::updateView(drawing, 0);
  // The destination spans the whole bitmap from its top-left corner, and is in place before the
  // view is finished and painted.
  drawing.destination = vector::DeviceRect{0, 0, request.renderWidth, request.renderHeight};
  if (result == kOk) result = vector::setViewOrigin(drawing, vector::DevicePoint{0, 0});
  if (request.renderOption == kRenderOptionAliased) drawing.renderFlag = vector::kRenderAliased;
  if (result == kOk) result = vector::finishDrawing(drawing, 0);
  if (result == kOk) result = vector::paintDrawing(*context, drawing, 1);
  // Reached after a failed step as well, so the context is released on each path that created it.
  raster::releaseDeviceContext(context);
  return result;
}

}  // namespace

std::int32_t renderToHost(const LoadRequest& request, vector::VectorHandle& drawing) noexcept {
  raster::BitmapRecord bitmap{};
  std::int32_t result = raster::describeBitmap(bitmap, sizeof bitmap, request.renderWidth, request.renderHeight, 24);
  if (result != kOk) return result;
  // Copied before allocatePixels, so that the allocation works on a record that already carries
  // the host's value.
  bitmap.field52 = request.bitmap->field52;
  result = raster::allocatePixels(bitmap, 1);
  if (result == kOk) result = paint(request, drawing, bitmap);
  if (result == kOk) {
    // Written before the hand-back because the row callback receives this same host bitmap.
    request.bitmap->field72 = request.field2024;
    request.bitmap->field76 = request.field2028;
    result = handBackRows(request.callbackArg, request.bitmap, bitmap, request.rowCallback, request.userData);
  }
  raster::freePixels(bitmap);
  return result;
}

}  // namespace svgfilter::entry

/*
 * Pairs creation with release, for plain drawings and for the prepared record that carries one
 * between host calls. Both kinds of memory come from the raster kernel and go back to it. The
 * record's ownsDrawing flag decides whether its release also destroys the drawing, so a drawing
 * supplied by the host outlives the record.
 */
#include "entry/drawing_lifetime.h"

#include "entry/host_drawing.h"
#include "platform/raster_kernel/memory.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::entry {

vector::VectorHandle* createDrawing() noexcept {
  auto* drawing = static_cast<vector::VectorHandle*>(raster::allocate(sizeof(vector::VectorHandle)));
  if (drawing == nullptr) return nullptr;
  drawing->mode = vector::kDrawingCreateMode;
  if (vector::initDrawing(*drawing) != kOk) {
    // Only the memory is returned here; releaseDrawing is kept for drawings whose initialisation
    // succeeded.
    raster::release(drawing);
    return nullptr;
  }
  return drawing;
}

void destroyDrawing(vector::VectorHandle* drawing) noexcept {
  if (drawing == nullptr) return;
  // Contents go first, since they are reached through the record freed next.
  vector::releaseDrawing(*drawing);
  raster::release(drawing);
}

PreparedDrawing* createPreparedDrawing(::VectorHandle* hostDrawing) noexcept {
  auto* prepared = static_cast<PreparedDrawing*>(raster::allocate(sizeof(PreparedDrawing)));
  if (prepared == nullptr) return nullptr;
  prepared->drawing = hostDrawing;
  prepared->ownsDrawing = 0;
  if (hostDrawing == nullptr) {
    prepared->drawing = hostHandle(createDrawing());
    prepared->ownsDrawing = 1;
    if (prepared->drawing == nullptr) {
      raster::release(prepared);
      return nullptr;
    }
  }
  return prepared;
}

void releasePreparedDrawing(PreparedDrawing* prepared) noexcept {
  if (prepared == nullptr) return;
  if (prepared->ownsDrawing == 1) destroyDrawing(kernelHandle(prepared->drawing));
  raster::release(prepared);
}

}  // namespace svgfilter::entry

// Drawings the library creates, and the prepared drawing that fltInfo hands
// to the host for a following fltLoad.
#pragma once

#include "platform/vector_kernel/vector_handle.h"
#include "svgfilter/filter.h"

namespace svgfilter::entry {

// A new drawing in raster-kernel memory, its mode word set to
// kDrawingCreateMode before the kernel initialises it; null when memory runs
// out.
vector::VectorHandle* createDrawing() noexcept;
// Releases the drawing's contents and its memory; null is ignored.
void destroyDrawing(vector::VectorHandle* drawing) noexcept;

// A prepared drawing holding `hostDrawing`, or, when that is null, a drawing
// of its own; null when memory runs out.
PreparedDrawing* createPreparedDrawing(::VectorHandle* hostDrawing) noexcept;
// Releases the record, and its drawing when it owns it; null is ignored.
void releasePreparedDrawing(PreparedDrawing* prepared) noexcept;

}  // namespace svgfilter::entry

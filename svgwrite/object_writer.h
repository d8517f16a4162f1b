// The enumeration callback of a save: one drawing object as one SVG element
// (or, for a raster image, a small group of them), by the object's kind.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/records.h"
#include "platform/vector_kernel/vector_handle.h"

namespace svgfilter::svgwrite {

// `saveContext` is the save's SaveContext. kOk to go on; otherwise the
// failure (reading the record, no memory, a file step, the writer's buffer),
// which ends the enumeration. Kinds without an SVG form (group instances
// among them: their group's objects follow them) write nothing.
std::int32_t writeObject(vector::VectorHandle& drawing, const vector::ObjectDescriptor& object,
                         void* saveContext) noexcept;

}  // namespace svgfilter::svgwrite

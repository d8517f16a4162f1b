// Adding objects to the drawing: into the open kernel group while a g is
// open, at top level otherwise, with the current clip object, remembering
// which element produced which object.
#pragma once

#include <cstdint>

#include "convert/converter_state.h"

namespace svgfilter::convert {

// Adds the object (its header's clip object set to the state's) for the
// element and remembers it as the element's object when it is the first.
// kOk or the kernel's failure.
std::int32_t addObject(ConverterState& state, std::int32_t kind, void* record, std::int32_t element) noexcept;

// Adds an object that belongs to no element (clip outlines, the clip end)
// where the element objects go. kOk or the kernel's failure.
std::int32_t addPlacedObject(ConverterState& state, std::int32_t kind, const void* record) noexcept;

// The first object the element produced, or -1.
std::int32_t lookupObject(const ConverterState& state, std::int32_t element) noexcept;

}  // namespace svgfilter::convert

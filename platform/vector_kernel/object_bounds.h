// The bounds of objects as painting places them.
#pragma once

#include "platform/vector_kernel/drawing_model.h"

namespace svgfilter::vector {

// An object's box in its own kernel coordinates: its outline's, or a text's
// laid-out box; empty for a group instance and a text without a font.
Box objectBox(Drawing& drawing, ObjectEntry& entry) noexcept;

// The bounds of everything painted: visible objects that are no clip
// outline, group contents mapped by their instances; non-finite boxes are
// left out.
Box paintedBounds(Drawing& drawing) noexcept;

}  // namespace svgfilter::vector

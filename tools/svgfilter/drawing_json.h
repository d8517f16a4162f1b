// The loaded drawing as JSON, the tool's window on what the converter made:
// {"result": R, "extents": {"min": [x, y], "max": [x, y]}, "objects": [...]}
// with every enumerated object in paint order (see the README).
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/vector_kernel/vector_handle.h"

namespace svgfilter::tool {

// `result` is the load's result, reported as it stands; the drawing is
// described as far as it holds objects.
nlohmann::ordered_json describeDrawing(vector::VectorHandle& drawing, std::int32_t result);

}  // namespace svgfilter::tool

// Poly-draw lists as SVG path data: the list is read into path commands,
// which the path writer writes as one `path` element.
#pragma once

#include <cstdint>
#include <span>

#include "platform/vector_kernel/records.h"
#include "platform/win32/grow_array.h"
#include "svgwrite/save_context.h"
#include "svgwrite/style_attributes.h"

namespace svgfilter::svgwrite {

enum PathCommandCode : std::int32_t {
  kMoveCommand = 0,   // "M", one point
  kLineCommand = 1,   // "L", one point
  kCurveCommand = 2,  // "C", three points
  kCloseCommand = 4,  // "Z", no point
};

// A command and the index of its first point (the others follow it).
struct PathCommand {
  std::int32_t code;
  std::int32_t firstPoint;
};

// The commands of a path and their points in document coordinates; both
// arrays are sized once for the poly-draw list they are read from.
struct PathData {
  GrowArray<PathCommand> commands{1, 1};
  GrowArray<DocumentPoint> points{1, 1};
};

// Reads a poly-draw list: move-to and line-to take one point, Bézier-to
// three (the last of its three type bytes closes the figure); a type with
// neither bit takes no point. A Bézier-to with fewer than three points left
// ends the list. kOk or kNoMemory.
std::int32_t readPolyDraw(const SaveContext& context, std::span<const vector::KernelPoint> points,
                          std::span<const std::uint8_t> types, PathData& path) noexcept;

// One `path` element; a path without commands writes nothing.
void writePath(SVGWriter& writer, const PathData& path, const ElementStyle& style) noexcept;

}  // namespace svgfilter::svgwrite

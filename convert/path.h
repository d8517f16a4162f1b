// Path data into poly-draw points: relative commands, H and V, the smooth
// forms S and T, quadratic curves as cubic ones, endpoint arcs and
// closepath, so that the kernel sees only moves, lines and cubic curves.
#pragma once

#include <cstdint>

#include "svgread/path_data.h"

namespace svgfilter::convert {

class PolyDrawBuilder;

// Appends every segment in order through the builder (whose matrix maps
// them; Bézier curves map exactly). The current point, the subpath start
// and the last control point begin at (0, 0). closeLastSubpath (a filled
// path) appends a closing line-to the last subpath's start at the end, also
// when the data already ended with a closepath. kOk, or kNoMemory at the
// first point that does not fit (the points before it kept).
std::int32_t appendPathData(PolyDrawBuilder& builder, const svgread::SvgPathData& path,
                            bool closeLastSubpath) noexcept;

}  // namespace svgfilter::convert

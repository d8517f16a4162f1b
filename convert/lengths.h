// Lengths with units into pixels (user units), and the integer viewport
// numbers that percentages refer to.
#pragma once

#include <cstdint>

#include "svgread/values.h"

namespace svgfilter::convert {

// Which screen resolution and which viewport side a length takes.
enum class LengthAxis { kHorizontal, kVertical };

// How a percentage resolves: against the viewport side of the axis
// (directional: x, y, cx, ...), or against the viewport's normalised
// diagonal √(w² + h²) / √2 (non-directional: width, r, rx, ...).
enum class LengthMode { kDirectional, kNonDirectional };

// Replaces the length's number by its value in pixels; the unit and the
// percentage mark stay as they were. emSize is the current font size in
// pixels, viewWidth and viewHeight the viewport numbers. The screen's
// resolution is asked on every call. Always kOk.
//   in × dpi   em × emSize   ex × emSize / 2   px, user units unchanged
//   pc × dpi / 6   pt × dpi / 72   cm × dpi / 2.54   mm × dpi / 25.4
std::int32_t toPixels(svgread::SvgLength& length, LengthAxis axis, LengthMode mode, double emSize,
                      std::int32_t viewWidth, std::int32_t viewHeight) noexcept;

// Truncation toward zero into a 32-bit integer, saturating at the range's
// ends; not-a-number gives 0. Viewport and root numbers are stored this way.
std::int32_t truncateToInt32(double value) noexcept;

}  // namespace svgfilter::convert

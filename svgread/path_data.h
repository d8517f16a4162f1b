// Path data (the d attribute of path and of the glyph elements): one segment
// per drawing command and per implicit repetition of a command, absolute and
// relative kept apart. Current points, reflected control points and arcs are
// the converter's business.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win32/grow_array.h"

namespace svgfilter::svgread {

enum class SvgPathSegmentKind : std::int32_t {
  kMoveTo = 0,     // M m
  kClosePath = 1,  // Z z
  kLineTo = 2,     // L l H h V v
  kCubic = 3,      // C c S s
  kQuadratic = 4,  // Q q T t
  kArc = 5,        // A a
};

// One drawing command; every field its command does not set is 0.
struct SvgPathSegment {
  std::int32_t relative = 0;  // 1 for a lower-case command letter
  SvgPathSegmentKind kind = SvgPathSegmentKind::kMoveTo;
  double x = 0, y = 0;                  // the end point (for a moveto the point moved to)
  double x1 = 0, y1 = 0;                // first control point (cubic and quadratic)
  double x2 = 0, y2 = 0;                // second control point (cubic)
  std::int32_t smooth = 0;              // S s T t: the first control point is not given
  std::int32_t noX = 0;                 // V v: x is not given
  std::int32_t noY = 0;                 // H h: y is not given
  double rx = 0, ry = 0, rotation = 0;  // arc radii and x-axis rotation in degrees
  std::int32_t largeArc = 0;            // arc flags: 1 when the number is not 0
  std::int32_t sweep = 0;
};

struct SvgPathData {
  using TriviallyRelocatable = void;
  static constexpr std::int32_t kInitialSegments = 15;
  static constexpr std::int32_t kGrowthSegments = 20;

  GrowArray<SvgPathSegment> segments{kInitialSegments, kGrowthSegments};
};

// Scans the text once, replacing the destination's segments. Numbers are
// "-"? digits with at most one '.', then optionally 'e' (lower case only),
// an optional sign and digits; they need no separator where the next byte
// cannot continue them ("M.5.5", "10-20"). Extra arguments repeat the command
// (pairs after M are further movetos). The bytes '#', '&', ';', 'D' and 'x'
// select a command without arguments, so the character references "&#xD;"
// and "&#xA;" pass, while "&#10;" fails.
// kOk (an empty text gives no segments); kMissing for a syntax error, the
// segments before it kept; kNoMemory, the destination left as it was.
std::int32_t parsePathData(std::string_view text, SvgPathData& path) noexcept;

}  // namespace svgfilter::svgread

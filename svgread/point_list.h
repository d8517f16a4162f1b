// Point lists (the points attribute of polyline and polygon).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win32/grow_array.h"

namespace svgfilter::svgread {

// Points keep their fractions: "1.5 2.5" is (1.5, 2.5).
struct SvgPoint {
  double x = 0;
  double y = 0;
};

struct SvgPointList {
  using TriviallyRelocatable = void;
  static constexpr std::int32_t kInitialPoints = 5;
  static constexpr std::int32_t kGrowthPoints = 5;

  GrowArray<SvgPoint> points{kInitialPoints, kGrowthPoints};
};

// Coordinates separated by white space or commas, alternating x and y, each
// a plain number (checkNumber). Replaces the destination's points and
// returns kOk (an empty text gives no points), or:
// - kBadPointList: misplaced commas (checkListCommas); nothing stored;
// - kBadValue: a coordinate that is not a plain number ("1e2"); the points
//   before it are stored;
// - kOddPointList: an odd number of coordinates; nothing stored;
// - kNoMemory: nothing stored.
std::int32_t parsePoints(std::string_view text, SvgPointList& list) noexcept;

}  // namespace svgfilter::svgread

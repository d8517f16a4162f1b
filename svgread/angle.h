// Angles (glyph-orientation-horizontal, glyph-orientation-vertical, orient).
#pragma once

#include <cstdint>
#include <string_view>

#include "svgread/values.h"

namespace svgfilter::svgread {

// After trimming: an optional '-', digits (at least one) with at most one
// '.', then nothing (degrees) or "deg", "grad" or "rad" in any letter case,
// white space around the unit allowed. kOk, or kBadValue with the angle
// unchanged (also for "+90" and "90 degrees").
std::int32_t parseAngle(std::string_view text, SvgAngle& angle) noexcept;

}  // namespace svgfilter::svgread

// Transform lists (transform, gradientTransform, patternTransform).
#pragma once

#include <cstdint>
#include <string_view>

#include "svgread/values.h"

namespace svgfilter::svgread {

// Cuts the text at white space, '(', ')' and ','. A token that is exactly
// "matrix", "translate", "scale", "rotate", "skewX" or "skewY" (letter case
// counts) starts a step with all values 0; every other token is a number
// (toNumber, so a stray word reads as 0) for the current step:
//   translate  tx, ty                 scale   sx (also sy), sy
//   rotate     angle, cx, cy          skewX, skewY  the angle; the last wins
//   matrix     a, b, c, d, e, f
// Further numbers, and numbers before the first step, are ignored. On kOk
// the list is replaced by the steps in document order (none for an empty
// text); on kNoMemory it is left as it was.
std::int32_t parseTransformList(std::string_view text, SvgTransformList& list) noexcept;

}  // namespace svgfilter::svgread

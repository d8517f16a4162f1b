// The use element (SVG 1.1, 5.6): draws the element its href names, anywhere
// in the document, before or after the use, as visible objects. The matrix
// is the use's own times translate(x, y), times, for a symbol or an svg, the
// viewport mapping of its view box to the use's width and height; the
// referenced subtree's own transforms apply inside. The subtree is walked
// again through the same conversions as the document walk. The referenced
// elements keep their own presentation (what they inherit from their own
// parents), not the use's as SVG would have it.
//
// Nothing is drawn for a use without a target, one whose target is itself or
// an ancestor (or contains a use being expanded), a target that is no
// shape, path, text, image, g, symbol, svg or use, a use nested more than
// UseExpansions::kMaxDepth deep, a use not rendered where it stands (in
// defs, symbol or clipPath) or hidden, and every use once the load's
// expansion budget is spent; an expansion stops where the budget runs out.
#pragma once

#include <cstdint>

#include "convert/converter_state.h"

namespace svgfilter::convert {

// kOk or the first failure of a conversion of the referenced subtree.
std::int32_t convertUse(ConverterState& state, std::int32_t element) noexcept;

}  // namespace svgfilter::convert

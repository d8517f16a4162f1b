// Text objects as `text` elements.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/records.h"
#include "svgwrite/save_context.h"

namespace svgfilter::svgwrite {

// A `text` element at the mapped position with the font (its size the
// text's height times the scale, in whole units), fill, stroke and anchor,
// holding the string as UTF-8. kOk, kNoMemory, or the kernel's failure to
// describe the pen or brush (nothing is written then).
std::int32_t writeText(SaveContext& context, const vector::TextRecord& text) noexcept;

}  // namespace svgfilter::svgwrite

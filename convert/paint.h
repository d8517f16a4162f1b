// The paint step: an element's presentation block becomes the pen, the
// brush, the fill mode, the font size and the visibility that the objects of
// the element are made with. The kernel knows solid pens in five dash
// styles, solid and hatched brushes, and (for paths) a two-colour gradient
// brush; everything else in SVG paint is reduced to these.
#pragma once

#include <cstdint>

#include "platform/vector_kernel/records.h"
#include "svgread/load_context.h"
#include "svgread/presentation.h"

namespace svgfilter::convert {

// The converter's paint fields. Colours are 0x00BBGGRR. They keep their
// values from one element to the next where a paint leaves them alone
// (none, currentColor, a gradient reference).
struct PaintState {
  std::uint32_t strokeColor = 0;
  std::uint32_t fillColor = 0xFFFFFF;
  vector::PenRecord pen{sizeof(vector::PenRecord), vector::kSolidPen, 1, 0, 0, {}};
  vector::BrushRecord brush{sizeof(vector::BrushRecord), 0, vector::kSolidBrush, 0xFFFFFF, 0, 0, 0, 0, 0, 0, {}};
  // vector::kWindingFill for nonzero, vector::kAlternateFill for evenodd.
  std::int32_t fillMode = vector::kAlternateFill;
  // 0 when display is none or visibility hidden.
  std::int32_t visible = 1;
  // The element's font size in pixels, truncated; -1 before any element.
  std::int32_t fontSize = -1;
  // Set when the fill refers to a usable linear gradient: its entry and the
  // colours of its first and last stop. Read by the path conversion.
  std::int32_t gradientActive = 0;
  std::int32_t gradientElement = -1;
  std::uint32_t gradientStart = 0;
  std::uint32_t gradientEnd = 0;
};

// Font size, stroke, fill and visibility from the block, in that order.
// `lengthScale` is √|det| of the element's matrix: pen widths are mapped
// with it before they are cut to whole pixels. Never fails.
void applyPaint(PaintState& state, const svgread::SvgPresentation& block, const svgread::SvgLoadContext& context,
                double lengthScale) noexcept;

// The colour of a stop's stop-color: the current fill colour for
// currentColor, else the resolved colour (black when it names no colour).
std::uint32_t stopColor(const PaintState& state, const svgread::SvgPresentation& stop) noexcept;

}  // namespace svgfilter::convert

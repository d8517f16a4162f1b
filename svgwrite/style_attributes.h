// Writing the style records as SVG presentation attributes behind an
// element's geometry. A null record writes nothing.
#pragma once

#include <cstdint>

#include "svgwrite/save_context.h"
#include "svgwrite/style_records.h"
#include "svgwrite/svg_writer.h"

namespace svgfilter::svgwrite {

// The style attributes of one element; a null record is not written.
struct ElementStyle {
  const FillStyle* fill = nullptr;
  const StrokeStyle* stroke = nullptr;
  std::int32_t objectFlags = 0;  // the object's header flags (hidden)
};

// fill (none, a hatch pattern reference or the colour) and fill-rule.
void writeFill(SVGWriter& writer, const FillStyle* fill) noexcept;
// stroke, stroke-width (cut to one decimal), stroke-linecap,
// stroke-linejoin and stroke-dasharray.
void writeStroke(SVGWriter& writer, const StrokeStyle* stroke) noexcept;
// font-family, font-size, the rotation as a transform about `anchor` (the
// text's position), text-decoration, font-style and font-weight.
void writeFont(SVGWriter& writer, const FontStyle* font, const DocumentPoint& anchor) noexcept;
// text-anchor from the low two bits of a text's alignment.
void writeTextAnchor(SVGWriter& writer, std::int32_t alignment) noexcept;
// display="none" for an object flagged hidden, so that it stays invisible.
void writeVisibility(SVGWriter& writer, std::int32_t objectFlags) noexcept;
// The fill, the stroke and the visibility, in this order.
void writeStyle(SVGWriter& writer, const ElementStyle& style) noexcept;

}  // namespace svgfilter::svgwrite

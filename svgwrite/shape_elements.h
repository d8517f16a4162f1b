// The empty elements of the basic shapes, from geometry already in document
// coordinates, each followed by its style attributes.
#pragma once

#include <span>

#include "svgwrite/save_context.h"
#include "svgwrite/style_attributes.h"
#include "svgwrite/svg_writer.h"

namespace svgfilter::svgwrite {

// x and y at the smaller corner, width and height positive.
void writeRect(SVGWriter& writer, const DocumentPoint& corner1, const DocumentPoint& corner2,
               const ElementStyle& style) noexcept;
void writeCircle(SVGWriter& writer, const DocumentPoint& centre, double r, const ElementStyle& style) noexcept;
void writeEllipse(SVGWriter& writer, const DocumentPoint& centre, double rx, double ry,
                  const ElementStyle& style) noexcept;
void writeLine(SVGWriter& writer, const DocumentPoint& from, const DocumentPoint& to,
               const ElementStyle& style) noexcept;
// `coordinates` holds x1, y1, x2, y2, ...; fewer than two points write
// nothing.
void writePolyline(SVGWriter& writer, std::span<const double> coordinates, const ElementStyle& style) noexcept;
void writePolygon(SVGWriter& writer, std::span<const double> coordinates, const ElementStyle& style) noexcept;

}  // namespace svgfilter::svgwrite

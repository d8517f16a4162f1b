/*
 * Writes each basic shape as one empty element in the same order: tag start, geometry attributes,
 * style, tag end. The functions return nothing; a failed append stays with the SVGWriter, whose
 * status the caller reads.
 */
#include "svgwrite/shape_elements.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace svgfilter::svgwrite {
namespace {

// An attribute whose value is one real.
void realAttribute(SVGWriter& writer, std::string_view name, double value) {
  writer.attributeName(name);
  writer.quotedReal(value);
}

// Shared by polyline and polygon, which differ only in the element name; SVG itself joins a
// polygon's last point to its first, so no point is repeated.
void writePoints(SVGWriter& writer, std::string_view element, std::span<const double> coordinates,
                 const ElementStyle& style) {
  // Four values make two points. The test comes before the tag is started, so a short list leaves
  // no trace in the document.
  if (coordinates.size() < 4) return;
  writer.emptyTagStart(element);
  writer.attributeName("points");
  writer.writeRaw("\"");
  writer.realList(coordinates);
  // The raw closing quote carries a space, which separates it from the style attribute that
  // follows.
  writer.writeRaw("\" ");
  writeStyle(writer, style);
  writer.emptyTagEnd();
}

}  // namespace

void writeRect(SVGWriter& writer, const DocumentPoint& corner1, const DocumentPoint& corner2,
               const ElementStyle& style) noexcept {
  writer.emptyTagStart("rect");
  // SVG wants the upper left corner and a size, but the corners may come in any order: (10, 80)
  // and (60, 20) give x 10, y 20, width 50 and height 60.
  writer.positionAttributes(std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y));
  writer.sizeAttributes(std::fabs(corner2.x - corner1.x), std::fabs(corner2.y - corner1.y));
  writeStyle(writer, style);
  writer.emptyTagEnd();
}

void writeCircle(SVGWriter& writer, const DocumentPoint& centre, double r, const ElementStyle& style) noexcept {
  writer.emptyTagStart("circle");
  realAttribute(writer, "cx", centre.x);
  realAttribute(writer, "cy", centre.y);
  realAttribute(writer, "r", r);
  writeStyle(writer, style);
  writer.emptyTagEnd();
}

void writeEllipse(SVGWriter& writer, const DocumentPoint& centre, double rx, double ry,
                  const ElementStyle& style) noexcept {
  writer.emptyTagStart("ellipse");
  realAttribute(writer, "cx", centre.x);
  realAttribute(writer, "cy", centre.y);
  realAttribute(writer, "rx", rx);
  realAttribute(writer, "ry", ry);
  writeStyle(writer, style);
  writer.emptyTagEnd();
}

void writeLine(SVGWriter& writer, const DocumentPoint& from, const DocumentPoint& to,
               const ElementStyle& style) noexcept {
  writer.emptyTagStart("line");
  realAttribute(writer, "x1", from.x);
  realAttribute(writer, "y1", from.y);
  realAttribute(writer, "x2", to.x);
  realAttribute(writer, "y2", to.y);
  writeStyle(writer, style);
  writer.emptyTagEnd();
}

void writePolyline(SVGWriter& writer, std::span<const double> coordinates, const ElementStyle& style) noexcept {
  writePoints(writer, "polyline", coordinates, style);
}

void writePolygon(SVGWriter& writer, std::span<const double> coordinates, const ElementStyle& style) noexcept {
  writePoints(writer, "polygon", coordinates, style);
}

}  // namespace svgfilter::svgwrite

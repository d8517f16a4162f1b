/*
 * Writes style records as attributes into an element whose start tag is still open, so each call
 * belongs between the tag's start and its end. Shapes go through writeStyle, which adds fill,
 * stroke and visibility in turn; fonts and text anchors have their own functions. Values that are
 * zero or empty are mostly left out, so the SVG default or an inherited value applies.
 */
#include "svgwrite/style_attributes.h"

#include <array>
#include <cmath>
#include <string_view>

namespace svgfilter::svgwrite {
namespace {

// stroke-linecap and stroke-linejoin values by their code (0 is never
// written).
constexpr std::array<std::string_view, 4> kCapNames = {"", "butt", "", "square"};
// Code 2 has an empty name here and in the caps, so it writes no attribute.
constexpr std::array<std::string_view, 4> kJoinNames = {"", "miter", "", "bevel"};

// text-anchor by the low two bits of the alignment.
constexpr std::array<std::string_view, 4> kAnchorNames = {"start", "end", "middle", "start"};

void writeNamed(SVGWriter& writer, std::string_view attribute, std::int32_t code,
                const std::array<std::string_view, 4>& names) {
  // The range test must come first, since it guards the index into names.
  if (code <= 0 || static_cast<std::size_t>(code) >= names.size() || names[code].empty()) return;
  writer.attributeName(attribute);
  writer.quotedText(names[code]);
}

}  // namespace

void writeFill(SVGWriter& writer, const FillStyle* fill) noexcept {
  // A null record writes no attribute, which differs from fill="none": the element then takes
  // SVG's own default.
  if (fill == nullptr) return;
  writer.attributeName("fill");
  // The paint test outranks the pattern, and a pattern outranks the colour.
  if (fill->paint != kPaint) {
    writer.quotedText("none");
  } else if (!fill->patternId.empty()) {
    writer.writeRaw("\"url(#");
    writer.writeRaw(fill->patternId);
    writer.writeRaw(")\" ");
  } else {
    writer.quotedColour(fill->colour);
  }
  if (fill->fillRule == kEvenOddRule) {
    writer.attributeName("fill-rule");
    writer.quotedText("evenodd");
  }
}

void writeStroke(SVGWriter& writer, const StrokeStyle* stroke) noexcept {
  if (stroke == nullptr) return;
  writer.attributeName("stroke");
  if (stroke->paint != kPaint) {
    writer.quotedText("none");
    // Without a stroke, its width, caps, joins and dashes would have no effect, so they are
    // skipped.
    return;
  }
  writer.quotedColour(stroke->colour);
  if (stroke->width != 0) {
    writer.attributeName("stroke-width");
    // Cuts the width to tenths without rounding: 2.37 becomes 23.7, then 23, then 2.3.
    writer.quotedReal(std::trunc(stroke->width * 10) * 0.1);
  }
  writeNamed(writer, "stroke-linecap", stroke->lineCap, kCapNames);
  writeNamed(writer, "stroke-linejoin", stroke->lineJoin, kJoinNames);
  if (!stroke->dashes.empty()) {
    writer.attributeName("stroke-dasharray");
    writer.writeRaw("\"");
    writer.integerList(stroke->dashes);
    writer.writeRaw("\" ");
  }
}

void writeFont(SVGWriter& writer, const FontStyle* font, const DocumentPoint& anchor) noexcept {
  if (font == nullptr) return;
  if (!font->family.empty()) {
    writer.attributeName("font-family");
    writer.quotedText(font->family);
  }
  if (font->size != 0) {
    writer.attributeName("font-size");
    writer.quotedInteger(font->size);
  }
  if (font->rotation != 0) {
    // The kernel turns text counter-clockwise on the page, SVG's rotate()
    // clockwise (y points down); the text turns about its own position.
    writer.attributeName("transform");
    writer.writeRaw("\"rotate(");
    // A kernel rotation of 30 at (100, 50) gives rotate(-30 100 50); without the anchor the text
    // would turn about the document's origin.
    writer.integer(-font->rotation);
    writer.writeRaw(" ");
    writer.real(anchor.x);
    writer.writeRaw(" ");
    writer.real(anchor.y);
    writer.writeRaw(")\" ");
  }
  if (font->underline != 0) {
    writer.attributeName("text-decoration");
    writer.quotedText("underline");
  }
  if (font->italic != 0) {
    writer.attributeName("font-style");
    writer.quotedText("italic");
  }
  if (font->weight != 0) {
    writer.attributeName("font-weight");
    writer.quotedInteger(font->weight);
  }
}

void writeTextAnchor(SVGWriter& writer, std::int32_t alignment) noexcept {
  writer.attributeName("text-anchor");
  // The mask keeps the index within 0 to 3 for any alignment, even a negative one; 6 gives 2,
  // middle.
  writer.quotedText(kAnchorNames[static_cast<std::size_t>(alignment & 3)]);
}

void writeVisibility(SVGWriter& writer, std::int32_t objectFlags) noexcept {
  // A hidden object stays in the document with display="none" instead of being dropped.
  if ((objectFlags & vector::kHiddenFlag) == 0) return;
  writer.attributeName("display");
  writer.quotedText("none");
}

void writeStyle(SVGWriter& writer, const ElementStyle& style) noexcept {
  writeFill(writer, style.fill);
  writeStroke(writer, style.stroke);
  writeVisibility(writer, style.objectFlags);
}

}  // namespace svgfilter::svgwrite

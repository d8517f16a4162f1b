#include "svgwrite/text_element.h"

#include <cmath>
#include <limits>
#include <new>
#include <string>

#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "svgwrite/style_attributes.h"

namespace svgfilter::svgwrite {
namespace {

// The font size in whole document units: the height cut to an integer, then
// scaled and cut again (12.7 at scale 0.5 gives 6). Sizes beyond what an
// int32 holds are held at its largest value; NaN gives no size.
std::int32_t fontSizeFor(double height, double scale) {
  const double size = std::trunc(std::trunc(std::fabs(height)) * scale);
  if (!(size >= 0)) return 0;
  const double largest = std::numeric_limits<std::int32_t>::max();
  return size >= largest ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(size);
}

}  // namespace

std::int32_t writeText(SaveContext& context, const vector::TextRecord& text) noexcept {
  StrokeStyle stroke;
  FillStyle fill;
  FontStyle font;
  std::string characters;
  if (const std::int32_t result = strokeFromPen(text.pen, context.scale, stroke); result != kOk) return result;
  if (const std::int32_t result = fillFromBrush(text.brush, fill); result != kOk) return result;
  if (const std::int32_t result = fontFromLogFont(text.font, font); result != kOk) return result;
  try {
    characters = win32::utf16ToUtf8(win32::view16(text.text));
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  font.size = fontSizeFor(text.size, context.scale);

  SVGWriter& writer = *context.writer;
  const DocumentPoint position = mapPoint(context, text.position);
  writer.startTag("text", TagForm::kAttributes);
  writer.positionAttributes(position.x, position.y);
  writeFont(writer, &font, position);
  writeFill(writer, &fill);
  writeStroke(writer, &stroke);
  writeTextAnchor(writer, text.alignment);
  writeVisibility(writer, text.header.flags);
  writer.endStartTag();
  writer.escapedContent(characters);
  writer.closeTag("text");
  return kOk;
}

}  // namespace svgfilter::svgwrite

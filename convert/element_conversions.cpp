#include "convert/element_conversions.h"

#include "convert/groups.h"
#include "convert/image_conversion.h"
#include "convert/path_conversion.h"
#include "convert/root_conversion.h"
#include "convert/shape_conversions.h"
#include "convert/text_conversion.h"
#include "convert/use_conversion.h"

namespace svgfilter::convert {
namespace {

std::int32_t convertGroup(ConverterState& state, std::int32_t element) noexcept { return openGroup(state, element); }

constexpr ConversionTable kConversions = [] {
  ConversionTable rules{};
  rules[svgread::kSvgElement] = {convertSvg, true, false};
  rules[svgread::kGElement] = {convertGroup, false, false};
  // The use's own block gives the font size of its lengths and whether it
  // is displayed; the elements it draws paint with their own.
  rules[svgread::kUseElement] = {convertUse, true, false};
  rules[svgread::kImageElement] = {convertImage, true, true};
  rules[svgread::kPathElement] = {convertPath, true, true};
  rules[svgread::kRectElement] = {convertRect, true, true};
  rules[svgread::kCircleElement] = {convertCircle, true, true};
  rules[svgread::kEllipseElement] = {convertEllipse, true, true};
  rules[svgread::kLineElement] = {convertLine, true, true};
  rules[svgread::kPolylineElement] = {convertPolyline, true, true};
  rules[svgread::kPolygonElement] = {convertPolygon, true, true};
  // Each run of a text paints and clips with its own owner's block; tspan
  // and tref draw nothing themselves, their runs come through the text.
  rules[svgread::kTextElement] = {convertText, false, false};
  return rules;
}();

}  // namespace

const ConversionTable& elementConversions() noexcept { return kConversions; }

}  // namespace svgfilter::convert

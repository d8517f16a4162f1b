#include "svgread/shape_elements.h"

#include <array>
#include <utility>

#include "svgread/attribute_families.h"
#include "svgread/element_reading.h"
#include "svgread/length.h"
#include "svgread/presentation_groups.h"
#include "svgread/required_attributes.h"
#include "svgread/skipped_names.h"

namespace svgfilter::svgread {

namespace {

using namespace families;

// The families every shape reads between its skipped names and its own
// attributes, in this order.
template <typename R>
constexpr auto kShapeFamilies =
    concatRules(kCore<R>, kConditional<R>, kExternalResources<R>, kClassAndStyle<R>, kTransform<R>);

// The events and presentation groups after the own attributes: rect, circle
// and ellipse take colour, fill and stroke, and graphics; the shapes with
// vertices take the markers as well.
template <typename R>
constexpr auto kAreaShapeTail = concatRules(kGraphicalEvents<R>, kColour<R>, kFillStroke<R>, kGraphics<R>);
template <typename R>
constexpr auto kMarkedShapeTail = concatRules(kAreaShapeTail<R>, kMarkers<R>);

using Path = SvgPathRecord;
using PathReading = RequiredReading<Path>;
constexpr std::uint32_t kDMark = 1;
// Its own title attribute is among the skipped names.
constexpr auto kPathRules =
    concatRules(kPathSkipped<PathReading>, kShapeFamilies<PathReading>,
                std::array{requiredFieldRule<Path, kDMark, &Path::pathData, parsePathData>("d"),
                           fieldRule<&Path::pathLength, parseNumberPercent, PathReading>("pathLength")},
                kMarkedShapeTail<PathReading>);

// rect marks its radii too (they are not required), for the corrections
// after the loop.
using Rect = SvgRectRecord;
using RectReading = RequiredReading<Rect>;
constexpr std::uint32_t kWidthMark = 1;
constexpr std::uint32_t kHeightMark = 2;
constexpr std::uint32_t kRxMark = 4;
constexpr std::uint32_t kRyMark = 8;
constexpr auto kRectRules =
    concatRules(kShapeFamilies<RectReading>,
                std::array{fieldRule<&Rect::x, parseLength, RectReading>("x"),
                           fieldRule<&Rect::y, parseLength, RectReading>("y"),
                           requiredFieldRule<Rect, kWidthMark, &Rect::width, parseLength>("width"),
                           requiredFieldRule<Rect, kHeightMark, &Rect::height, parseLength>("height"),
                           requiredFieldRule<Rect, kRxMark, &Rect::rx, parseLength>("rx"),
                           requiredFieldRule<Rect, kRyMark, &Rect::ry, parseLength>("ry")},
                kAreaShapeTail<RectReading>);

// A corner radius is at most half the side it rounds.
void limitRadius(SvgLength& radius, const SvgLength& side) noexcept {
  if (radius.value > side.value / 2) radius.value = side.value / 2;
}

// A radius given alone stands for both (unit, value and percentage mark);
// then each is limited, once either was given.
void correctRadii(RectReading& rect) noexcept {
  const std::uint32_t radii = rect.marks & (kRxMark | kRyMark);
  if (radii == kRxMark) rect.ry = rect.rx;
  if (radii == kRyMark) rect.rx = rect.ry;
  if (radii != 0) {
    limitRadius(rect.rx, rect.width);
    limitRadius(rect.ry, rect.height);
  }
}

using Circle = SvgCircleRecord;
using CircleReading = RequiredReading<Circle>;
constexpr std::uint32_t kRMark = 1;
constexpr auto kCircleRules =
    concatRules(kCircleLineSkipped<CircleReading>, kShapeFamilies<CircleReading>,
                std::array{fieldRule<&Circle::cx, parseLength, CircleReading>("cx"),
                           fieldRule<&Circle::cy, parseLength, CircleReading>("cy"),
                           requiredFieldRule<Circle, kRMark, &Circle::r, parseLength>("r")},
                kAreaShapeTail<CircleReading>);

using Ellipse = SvgEllipseRecord;
using EllipseReading = RequiredReading<Ellipse>;
constexpr auto kEllipseRules =
    concatRules(kShapeFamilies<EllipseReading>,
                std::array{fieldRule<&Ellipse::cx, parseLength, EllipseReading>("cx"),
                           fieldRule<&Ellipse::cy, parseLength, EllipseReading>("cy"),
                           requiredFieldRule<Ellipse, kRxMark, &Ellipse::rx, parseLength>("rx"),
                           requiredFieldRule<Ellipse, kRyMark, &Ellipse::ry, parseLength>("ry")},
                kAreaShapeTail<EllipseReading>);

using Line = SvgLineRecord;
constexpr auto kLineRules = concatRules(
    kCircleLineSkipped<Line>, kShapeFamilies<Line>,
    std::array{fieldRule<&Line::x1, parseLength>("x1"), fieldRule<&Line::y1, parseLength>("y1"),
               fieldRule<&Line::x2, parseLength>("x2"), fieldRule<&Line::y2, parseLength>("y2")},
    kMarkedShapeTail<Line>);

using Polyline = SvgPolylineRecord;
constexpr auto kPolylineRules = concatRules(
    kShapeFamilies<Polyline>, std::array{fieldRule<&Polyline::points, parsePoints>("points")},
    kMarkedShapeTail<Polyline>);

}  // namespace

std::int32_t readPath(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElementWithRequired<Path, kPathElement, kPathRules, kDMark>(context, element);
}

// The loop runs in the reading frame, so that the corrections see which
// radii were given; they run also when the loop failed, as the record keeps
// what was read either way.
std::int32_t readRect(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  std::int32_t result = kOk;
  Rect* rect = startElement<Rect>(context, kRectElement, result);
  if (rect == nullptr) return result;
  RectReading reading;
  static_cast<Rect&>(reading) = std::move(*rect);
  result = readAttributes(element, context, reading, kRectRules);
  correctRadii(reading);
  *rect = std::move(static_cast<Rect&>(reading));
  constexpr std::uint32_t kSides = kWidthMark | kHeightMark;
  if (result == kNoMemory || (reading.marks & kSides) == kSides) return result;
  return kMissingAttribute;
}

std::int32_t readCircle(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElementWithRequired<Circle, kCircleElement, kCircleRules, kRMark>(context, element);
}

std::int32_t readEllipse(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElementWithRequired<Ellipse, kEllipseElement, kEllipseRules, kRxMark | kRyMark>(context, element);
}

std::int32_t readLine(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Line, kLineElement, kLineRules>(context, element);
}

// polyline and polygon: one reader, the type code its only difference.
std::int32_t readPolyline(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Polyline, kPolylineElement, kPolylineRules>(context, element);
}

std::int32_t readPolygon(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<Polyline, kPolygonElement, kPolylineRules>(context, element);
}

}  // namespace svgfilter::svgread

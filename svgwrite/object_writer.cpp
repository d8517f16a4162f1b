/*
 * Turns one drawing object into its SVG element: writeObject reads the object's record from the
 * kernel, looks up a writer for its kind in a fixed table and calls it with the shared
 * SaveContext. The shape writers follow one course: they build an ObjectStyle from pen and brush,
 * map the geometry to document coordinates and hand both to an element writer. Text and images go
 * on whole to their own modules. In the shape writers, the steps that can report failure come
 * before the element is started, so such a failure leaves no partial tag; failed appends are
 * picked up afterwards through the writer's status.
 */
#include "svgwrite/object_writer.h"

#include <array>
#include <limits>
#include <new>
#include <span>

#include "platform/vector_kernel/drawing.h"
#include "platform/win32/grow_array.h"
#include "svgfilter/result_codes.h"
#include "svgwrite/image_elements.h"
#include "svgwrite/path_element.h"
#include "svgwrite/save_context.h"
#include "svgwrite/shape_elements.h"
#include "svgwrite/style_attributes.h"
#include "svgwrite/text_element.h"

namespace svgfilter::svgwrite {
namespace {

using vector::AnyObjectRecord;
using vector::KernelPoint;

// How an element's fill is written.
enum class FillForm {
  kOmitted,    // no fill attribute
  kNone,       // fill="none"
  kFromBrush,  // the object's brush
};

// The style records of one object.
class ObjectStyle {
 public:
  // Has to run before element(). The brush is dereferenced only for kFromBrush, so callers with
  // another form may pass null; kFromBrush needs a real brush. A stroke failure returns before the
  // fill is touched.
  std::int32_t build(const SaveContext& context, const vector::ObjectHeader& header, const vector::PenRecord& pen,
                     const vector::BrushRecord* brush, FillForm form) {
    form_ = form;
    flags_ = header.flags;
    if (const std::int32_t result = strokeFromPen(pen, context.scale, stroke_); result != kOk) return result;
    return form == FillForm::kFromBrush ? fillFromBrush(*brush, fill_) : kOk;
  }
  // Sets the rule alone; both callers do so after build, so that nothing build stores in the fill
  // can replace it.
  void setEvenOdd(bool evenOdd) { fill_.fillRule = evenOdd ? kEvenOddRule : 0; }
  // The result points into this object and must not outlive it, which is why callers pass it
  // straight to the element writer. A null fill suppresses the attribute, whereas kNone still
  // hands over the fill record, untouched by any brush.
  ElementStyle element() const { return {form_ == FillForm::kOmitted ? nullptr : &fill_, &stroke_, flags_}; }

 private:
  FillStyle fill_;
  StrokeStyle stroke_;
  FillForm form_ = FillForm::kOmitted;
  std::int32_t flags_ = 0;
};

// A null pointer or a count of zero or less becomes an empty span, so the negative count never
// reaches the cast to an unsigned size.
std::span<const KernelPoint> pointsOf(const KernelPoint* points, std::int32_t count) {
  return points == nullptr || count <= 0 ? std::span<const KernelPoint>{}
                                         : std::span<const KernelPoint>{points, static_cast<std::size_t>(count)};
}

// x1, y1, x2, y2, ... of the mapped points. kOk or kNoMemory.
std::int32_t mapCoordinates(const SaveContext& context, std::span<const KernelPoint> points,
                            GrowArray<double>& coordinates) {
  // Each point needs two values and the array counts in 32-bit signed integers, so more than
  // 1073741823 points would overflow the doubled count below.
  if (points.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2)) return kNoMemory;
  // Room for everything is taken at once (3 points reserve 6 values), so the results of the
  // appends in the loop need no check.
  if (coordinates.reserve(static_cast<std::int32_t>(points.size() * 2)) != kOk) return kNoMemory;
  for (const KernelPoint& point : points) {
    const DocumentPoint mapped = mapPoint(context, point);
    coordinates.append(mapped.x);
    coordinates.append(mapped.y);
  }
  return kOk;
}

std::int32_t writeLineObject(SaveContext& context, const AnyObjectRecord& record) {
  const vector::LineRecord& line = record.line;
  ObjectStyle style;
  // A line encloses no area, so the fill attribute is left out rather than set to none.
  if (const std::int32_t result = style.build(context, line.header, line.pen, nullptr, FillForm::kOmitted);
      result != kOk) {
    return result;
  }
  writeLine(*context.writer, mapPoint(context, line.point1), mapPoint(context, line.point2), style.element());
  return kOk;
}

std::int32_t writeRectangleObject(SaveContext& context, const AnyObjectRecord& record) {
  const vector::RectangleRecord& rectangle = record.rectangle;
  ObjectStyle style;
  if (const std::int32_t result =
          style.build(context, rectangle.header, rectangle.pen, &rectangle.brush, FillForm::kFromBrush);
      result != kOk) {
    return result;
  }
  // The corners are mapped but not sorted: flipping y can swap which of them is the upper one, and
  // writeRect orders them itself.
  writeRect(*context.writer, mapPoint(context, rectangle.corner1), mapPoint(context, rectangle.corner2),
            style.element());
  return kOk;
}

std::int32_t writePolylineObject(SaveContext& context, const AnyObjectRecord& record) {
  const vector::PolylineRecord& polyline = record.polyline;
  ObjectStyle style;
  GrowArray<double> coordinates(1, 1);
  // SVG fills an open polyline with black unless told otherwise, hence the explicit none.
  if (const std::int32_t result = style.build(context, polyline.header, polyline.pen, nullptr, FillForm::kNone);
      result != kOk) {
    return result;
  }
  if (mapCoordinates(context, pointsOf(polyline.points, polyline.count), coordinates) != kOk) return kNoMemory;
  writePolyline(*context.writer, coordinates.items(), style.element());
  return kOk;
}

std::int32_t writePolygonObject(SaveContext& context, const AnyObjectRecord& record) {
  const vector::PolygonRecord& polygon = record.polygon;
  ObjectStyle style;
  GrowArray<double> coordinates(1, 1);
  if (const std::int32_t result =
          style.build(context, polygon.header, polygon.pen, &polygon.brush, FillForm::kFromBrush);
      result != kOk) {
    return result;
  }
  // For any other fill mode the rule is 0 and no fill-rule attribute appears, which leaves SVG's
  // default, nonzero.
  style.setEvenOdd(polygon.fillMode == vector::kAlternateFill);
  if (mapCoordinates(context, pointsOf(polygon.points, polygon.count), coordinates) != kOk) return kNoMemory;
  writePolygon(*context.writer, coordinates.items(), style.element());
  return kOk;
}

std::int32_t writeEllipseObject(SaveContext& context, const AnyObjectRecord& record) {
  const vector::EllipseRecord& ellipse = record.ellipse;
  ObjectStyle style;
  if (const std::int32_t result =
          style.build(context, ellipse.header, ellipse.pen, &ellipse.brush, FillForm::kFromBrush);
      result != kOk) {
    return result;
  }
  // Radii are lengths, so they take the scale but not the shift or the y flip of mapPoint: at
  // scale 0.5 an rx of 40 becomes 20.
  writeEllipse(*context.writer, mapPoint(context, ellipse.centre), ellipse.rx * context.scale,
               ellipse.ry * context.scale, style.element());
  return kOk;
}

std::int32_t writeCircleObject(SaveContext& context, const AnyObjectRecord& record) {
  const vector::CircleRecord& circle = record.circle;
  ObjectStyle style;
  if (const std::int32_t result =
          style.build(context, circle.header, circle.pen, &circle.brush, FillForm::kFromBrush);
      result != kOk) {
    return result;
  }
  // One scale serves both axes, so a circle stays a circle and needs a single radius.
  writeCircle(*context.writer, mapPoint(context, circle.centre), circle.r * context.scale, style.element());
  return kOk;
}

// A path filled even-odd keeps its rule, so that its holes stay open.
std::int32_t writePolyDrawObject(SaveContext& context, const AnyObjectRecord& record) {
  const vector::PolyDrawRecord& polyDraw = record.polyDraw;
  ObjectStyle style;
  PathData path;
  if (const std::int32_t result =
          style.build(context, polyDraw.header, polyDraw.pen, &polyDraw.brush, FillForm::kFromBrush);
      result != kOk) {
    return result;
  }
  style.setEvenOdd((polyDraw.header.flags & vector::kEvenOddFlag) != 0);
  const std::span<const KernelPoint> points = pointsOf(polyDraw.points, polyDraw.count);
  // The list has one type byte per point, so the types take their length from the checked point
  // span, not from the raw count. Without types the span is empty, no command is read and
  // writePath writes nothing.
  const std::span<const std::uint8_t> types =
      polyDraw.types == nullptr ? std::span<const std::uint8_t>{} : std::span{polyDraw.types, points.size()};
  if (const std::int32_t result = readPolyDraw(context, points, types, path); result != kOk) return result;
  writePath(*context.writer, path, style.element());
  return kOk;
}

std::int32_t writeTextObject(SaveContext& context, const AnyObjectRecord& record) {
  return writeText(context, record.text);
}

std::int32_t writeImageObject(SaveContext& context, const AnyObjectRecord& record) {
  // Format 289 selects embedding; any other value, even an unknown one, goes to files.
  return context.saveFormat == kEmbedImagesFormat ? writeEmbeddedImage(context, record.image)
                                                  : writeImageFile(context, record.image);
}

using KindWriter = std::int32_t (*)(SaveContext& context, const AnyObjectRecord& record);

// The kind and the writer must agree, because each writer reads the record member of its own kind
// without checking it again.
struct KindRule {
  std::int32_t kind;
  KindWriter write;
};

// The kinds with an SVG form; every other kind (group instances, 17) writes
// nothing.
constexpr std::array<KindRule, 9> kKindWriters = {{
    {vector::kLineKind, writeLineObject},
    {vector::kRectangleKind, writeRectangleObject},
    {vector::kPolylineKind, writePolylineObject},
    {vector::kPolygonKind, writePolygonObject},
    {vector::kEllipseKind, writeEllipseObject},
    {vector::kCircleKind, writeCircleObject},
    {vector::kPolyDrawKind, writePolyDrawObject},
    {vector::kTextKind, writeTextObject},
    {vector::kImageKind, writeImageObject},
}};

// A linear search over the table; null tells the caller that the kind has no SVG form, which is
// not an error.
KindWriter writerFor(std::int32_t kind) {
  for (const KindRule& rule : kKindWriters) {
    if (rule.kind == kind) return rule.write;
  }
  return nullptr;
}

}  // namespace

std::int32_t writeObject(vector::VectorHandle& drawing, const vector::ObjectDescriptor& object,
                         void* saveContext) noexcept {
  SaveContext& context = *static_cast<SaveContext*>(saveContext);
  // The function is noexcept, so an allocation failure that escaped here would terminate the
  // process; it becomes a result code instead.
  try {
    AnyObjectRecord record;
    // The record is read before the writer is looked up, so a failed read ends the save even for a
    // kind that would write nothing.
    if (const std::int32_t read = vector::getObjectData(drawing, object, object.kind, &record, sizeof record);
        read != kOk) {
      return read;
    }
    const KindWriter write = writerFor(object.kind);
    if (write == nullptr) return kOk;
    if (const std::int32_t written = write(context, record); written != kOk) return written;
    // A failed append ends the save: the document could not be completed.
    return context.writer->status();
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace svgfilter::svgwrite

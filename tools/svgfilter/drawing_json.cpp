/*
 * Turns a kernel drawing into one JSON object by having enumerateObjects call back for its objects
 * and reading each record into JSON. collect fetches the record and writes the fields common to
 * all kinds, then describeRecord adds those of the object's own kind through the small point, pen,
 * brush and text helpers. The array being built travels through the enumeration as its user data.
 * ordered_json keeps keys in insertion order, so the order of the assignments is the order of the
 * printed output.
 */
#include "tools/svgfilter/drawing_json.h"

#include <cstdio>
#include <string>

#include "platform/vector_kernel/drawing.h"
#include "platform/vector_kernel/enumerate.h"
#include "platform/vector_kernel/records.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::tool {
namespace {

using nlohmann::ordered_json;
using namespace svgfilter::vector;

// Kernel colours are 0x00BBGGRR.
std::string colourText(std::uint32_t colour) {
  // Room for '#', six hex digits and the terminating zero, exactly eight bytes. Red sits in the
  // lowest byte, so 0x000080FF becomes #FF8000.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  return text;
}

ordered_json point(const KernelPoint& p) { return ordered_json::array({p.x, p.y}); }

// A count of zero or less gives an empty array, and the list is then not read.
ordered_json points(const KernelPoint* list, std::int32_t count) {
  ordered_json out = ordered_json::array();
  for (std::int32_t i = 0; i < count; ++i) out.push_back(point(list[i]));
  return out;
}

ordered_json pen(const PenRecord& p) {
  return {{"style", p.style}, {"width", p.width}, {"color", colourText(p.colour)}};
}

ordered_json brush(const BrushRecord& b) {
  ordered_json out = {{"style", b.style}, {"color", colourText(b.colour)}};
  // A gradient brush keeps its end colour where a hatched one keeps its hatch.
  if (b.style == kGradientBrush) {
    // The same key holds colour text here and the stored hatch value below, so a reader of the
    // JSON has to look at style first.
    out["hatch"] = colourText(static_cast<std::uint32_t>(b.hatch));
  } else {
    out["hatch"] = b.hatch;
  }
  return out;
}

std::string utf8(const char16_t* text) { return win32::utf16ToUtf8(win32::view16(text)); }

void describeText(const TextRecord& text, ordered_json& out) {
  out["text"] = utf8(text.text);
  out["position"] = point(text.position);
  out["alignment"] = text.alignment;
  out["size"] = text.size;
  out["pen"] = pen(text.pen);
  out["brush"] = brush(text.brush);
  out["font"] = {{"face", utf8(text.font.lfFaceName)},
                 {"weight", text.font.lfWeight},
                 {"italic", text.font.lfItalic},
                 {"underline", text.font.lfUnderline},
                 {"escapement", text.font.lfEscapement}};
}

// The fields of one object, by its kind.
void describeRecord(const AnyObjectRecord& record, ordered_json& out) {
  // The header's kind decides which member of the record is read, and each case touches only its
  // own. A kind without a case adds nothing, so the object keeps just the common fields.
  switch (record.header.kind) {
    case kLineKind:
      out["points"] = ordered_json::array({point(record.line.point1), point(record.line.point2)});
      out["pen"] = pen(record.line.pen);
      break;
    case kRectangleKind:
      out["points"] = ordered_json::array({point(record.rectangle.corner1), point(record.rectangle.corner2)});
      out["pen"] = pen(record.rectangle.pen);
      out["brush"] = brush(record.rectangle.brush);
      break;
    case kPolylineKind:
      out["points"] = points(record.polyline.points, record.polyline.count);
      out["pen"] = pen(record.polyline.pen);
      break;
    case kPolygonKind:
      out["points"] = points(record.polygon.points, record.polygon.count);
      out["fillMode"] = record.polygon.fillMode;
      out["pen"] = pen(record.polygon.pen);
      out["brush"] = brush(record.polygon.brush);
      break;
    case kEllipseKind:
      out["center"] = point(record.ellipse.centre);
      out["rx"] = record.ellipse.rx;
      out["ry"] = record.ellipse.ry;
      out["pen"] = pen(record.ellipse.pen);
      out["brush"] = brush(record.ellipse.brush);
      break;
    case kCircleKind:
      out["center"] = point(record.circle.centre);
      out["r"] = record.circle.r;
      out["pen"] = pen(record.circle.pen);
      out["brush"] = brush(record.circle.brush);
      break;
    case kPolyDrawKind: {
      out["points"] = points(record.polyDraw.points, record.polyDraw.count);
      ordered_json types = ordered_json::array();
      // types runs parallel to points: entry i belongs to point i, and one count covers both.
      for (std::int32_t i = 0; i < record.polyDraw.count; ++i) types.push_back(record.polyDraw.types[i]);
      out["types"] = std::move(types);
      out["pen"] = pen(record.polyDraw.pen);
      out["brush"] = brush(record.polyDraw.brush);
      break;
    }
    case kTextKind:
      describeText(record.text, out);
      break;
    case kImageKind:
      out["corners"] = ordered_json::array({point(record.image.corner1), point(record.image.corner2)});
      // The bitmap is described by its dimensions alone; its pixels stay out of the JSON.
      out["bitmap"] = {{"width", record.image.bitmap.width}, {"height", record.image.bitmap.height}};
      break;
    case kGroupInstanceKind:
      // The group is named by its id and its members are not expanded here. Of the rotation, only
      // the z component is printed.
      out["instanceOf"] = record.groupInstance.group.id;
      out["translation"] = point(record.groupInstance.translation);
      out["scale"] = point(record.groupInstance.scale);
      out["rotation"] = record.groupInstance.rotation.z;
      break;
    default:
      break;
  }
}

// Reaches collect through the untyped user data pointer. It starts as an array so that a drawing
// without objects prints [] and not null.
struct Collected {
  ordered_json objects = ordered_json::array();
};

// The callback for one object; the order of the calls becomes the order in the array. A record
// that cannot be read returns its error before anything is appended, so no half-described object
// appears.
std::int32_t collect(VectorHandle& handle, const ObjectDescriptor& object, void* userData) {
  auto& collected = *static_cast<Collected*>(userData);
  AnyObjectRecord record{};
  const std::int32_t read = getObjectData(handle, object, object.kind, &record, sizeof record);
  if (read != kOk) return read;
  // A container of 0 prints as null. Both branches are wrapped in ordered_json because the
  // conditional needs one common type.
  ordered_json out = {{"id", object.objectId},
                      {"kind", object.kind},
                      {"flags", record.header.flags},
                      {"clip", record.header.clipObject},
                      {"group", object.container == 0 ? ordered_json(nullptr) : ordered_json(object.container)}};
  describeRecord(record, out);
  collected.objects.push_back(std::move(out));
  return kOk;
}

}  // namespace

// Extents and objects are gathered whatever the load result was, so a failed load still shows what
// the drawing holds.
nlohmann::ordered_json describeDrawing(vector::VectorHandle& drawing, std::int32_t result) {
  KernelPoint minimum{};
  KernelPoint maximum{};
  getExtents(drawing, minimum, maximum);
  Collected collected;
  const std::int32_t enumerated = enumerateObjects(drawing, collect, &collected, 0);
  // A load failure takes precedence; the enumeration's own error shows only when the load returned
  // kOk.
  return {{"result", result != kOk ? result : enumerated},
          {"extents", {{"min", point(minimum)}, {"max", point(maximum)}}},
          {"objects", std::move(collected.objects)}};
}

}  // namespace svgfilter::tool

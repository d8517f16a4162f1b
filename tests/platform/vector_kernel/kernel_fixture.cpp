/*
 * Builds kernel records with sensible defaults and drives a drawing through its life for each
 * test. The free functions return records by value, PolyDraw collects a path and lends out a
 * record that points into its own arrays, and DrawingTest initialises the handle, adds objects to
 * it and releases it. Painting renders into a temporary 24-bit bitmap and copies the result into
 * an Image, so tests can inspect pixels after the bitmap is gone.
 */
#include "tests/platform/vector_kernel/kernel_fixture.h"

#include "platform/raster_kernel/bitmap.h"
#include "platform/raster_kernel/device_context.h"
#include "platform/vector_kernel/paint.h"

namespace svgfilter::vector::testing {

PenRecord pen(std::int32_t style, std::int32_t width, std::uint32_t colour) {
  PenRecord record{};
  record.size = sizeof(PenRecord);
  record.style = style;
  record.width = width;
  record.colour = colour;
  return record;
}

BrushRecord brush(std::int32_t style, std::uint32_t colour, std::int32_t hatch) {
  BrushRecord record{};
  record.size = sizeof(BrushRecord);
  record.style = style;
  record.colour = colour;
  record.hatch = hatch;
  return record;
}

KernelPoint point(double x, double y) { return KernelPoint{x, y, 0, 0}; }

namespace {

template <typename Record>
Record defaulted(std::int32_t kind) {
  Record record{};
  // Defaults go in first and the size and kind after them, so whatever objectDefaults writes to
  // the header cannot replace these two. The kernel refuses a record whose header does not match
  // its kind.
  objectDefaults(&record);
  record.header.size = sizeof(Record);
  record.header.kind = kind;
  return record;
}

}  // namespace

RectangleRecord rectangle(double x1, double y1, double x2, double y2, const PenRecord& p, const BrushRecord& b) {
  auto record = defaulted<RectangleRecord>(kRectangleKind);
  record.corner1 = point(x1, y1);
  record.corner2 = point(x2, y2);
  record.pen = p;
  record.brush = b;
  return record;
}

LineRecord line(double x1, double y1, double x2, double y2, const PenRecord& p) {
  auto record = defaulted<LineRecord>(kLineKind);
  record.point1 = point(x1, y1);
  record.point2 = point(x2, y2);
  record.pen = p;
  return record;
}

CircleRecord circle(double cx, double cy, double r, const PenRecord& p, const BrushRecord& b) {
  auto record = defaulted<CircleRecord>(kCircleKind);
  record.centre = point(cx, cy);
  record.r = r;
  record.pen = p;
  record.brush = b;
  return record;
}

EllipseRecord ellipse(double cx, double cy, double rx, double ry, const PenRecord& p, const BrushRecord& b) {
  auto record = defaulted<EllipseRecord>(kEllipseKind);
  record.centre = point(cx, cy);
  record.rx = rx;
  record.ry = ry;
  record.pen = p;
  record.brush = b;
  return record;
}

TextRecord text(const char16_t* characters, double x, double y, double size, const BrushRecord& b) {
  auto record = defaulted<TextRecord>(kTextKind);
  record.position = point(x, y);
  // The record's field is not const, hence the cast. The record holds the caller's pointer, so the
  // characters must outlive its use.
  record.text = const_cast<char16_t*>(characters);
  record.alignment = kTextAlignStart;
  record.size = size;
  record.pen = noPen();
  record.brush = b;
  record.fontBlockSize = sizeof(LogFont);
  const char16_t face[] = u"DejaVu Sans";
  // std::end of the array lies past the terminating null, so the face name is copied with its
  // terminator.
  std::copy(std::begin(face), std::end(face), record.font.lfFaceName);
  return record;
}

GroupInstanceRecord instance(const GroupId& group) {
  GroupInstanceRecord record{};
  // The unit scale is written before objectDefaults runs, while the header and group are written
  // after it.
  record.scale = KernelPoint{1, 1, 1, 0};
  objectDefaults(&record);
  record.header.size = sizeof(GroupInstanceRecord);
  record.header.kind = kGroupInstanceKind;
  record.group = group;
  // Combined with OR so that option bits set by the defaults stay in place.
  record.options |= 8;
  return record;
}

PolyDraw::PolyDraw(const PenRecord& p, const BrushRecord& b) {
  record_ = defaulted<PolyDrawRecord>(kPolyDrawKind);
  record_.pen = p;
  record_.brush = b;
}

PolyDraw& PolyDraw::add(double x, double y, std::uint8_t type) {
  points_.push_back(point(x, y));
  types_.push_back(type);
  return *this;
}

PolyDraw& PolyDraw::bezierTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  // One curve takes three entries of the same type: two control points, then the end point. The
  // start is the point already last in the path.
  add(x1, y1, kBezierToType);
  add(x2, y2, kBezierToType);
  return add(x3, y3, kBezierToType);
}

PolyDraw& PolyDraw::close() {
  // Closing is a flag on the last point's type, not a point of its own, so at least one point must
  // have been added.
  types_.back() |= kCloseFigureType;
  return *this;
}

PolyDraw& PolyDraw::flags(std::int32_t value) {
  record_.header.flags = value;
  return *this;
}

const PolyDrawRecord& PolyDraw::record() {
  // The pointers are refreshed on each call because adding points can move the vectors' storage.
  // Call this after the last point, and keep the PolyDraw alive while the record is in use.
  record_.points = points_.data();
  record_.types = types_.data();
  record_.count = std::int32_t(points_.size());
  return record_;
}

std::vector<KernelPoint> points(std::initializer_list<std::pair<double, double>> list) {
  std::vector<KernelPoint> result;
  for (const auto& [x, y] : list) result.push_back(point(x, y));
  return result;
}

void DrawingTest::SetUp() { ASSERT_EQ(initDrawing(handle_), kOk); }

void DrawingTest::TearDown() { releaseDrawing(handle_); }

std::int32_t DrawingTest::add(std::int32_t kind, const void* record) {
  ObjectDescriptor added{};
  EXPECT_EQ(addObject(handle_, kind, record, &added), kOk);
  return added.objectId;
}

std::int32_t DrawingTest::addTo(const GroupId& group, std::int32_t kind, const void* record) {
  ObjectDescriptor added{};
  EXPECT_EQ(addObjectToContainer(handle_, group, kind, record, &added), kOk);
  return added.objectId;
}

GroupId DrawingTest::group() {
  GroupRecord description{};
  description.size = sizeof(GroupRecord);
  GroupId id{};
  EXPECT_EQ(addGroup(handle_, description, id, 4), kOk);
  return id;
}

void DrawingTest::setExtents(double x1, double y1, double x2, double y2) {
  const KernelPoint minimum = point(x1, y1), maximum = point(x2, y2);
  // Qualified because the member function of the same name hides the kernel's.
  ASSERT_EQ(vector::setExtents(handle_, &minimum, &maximum), kOk);
}

void DrawingTest::setCombineMode(std::int32_t mode) {
  DrawState state{};
  // The state is read first so that its size and other fields go back unchanged.
  ASSERT_EQ(readState(handle_, state), kOk);
  state.combineMode = mode;
  ASSERT_EQ(writeState(handle_, state), kOk);
}

Image DrawingTest::paint(std::int32_t width, std::int32_t height) {
  raster::BitmapRecord bitmap{};
  Image image;
  EXPECT_EQ(raster::describeBitmap(bitmap, sizeof bitmap, width, height, 24), kOk);
  EXPECT_EQ(raster::allocatePixels(bitmap, 1), kOk);
  raster::fillBitmap(bitmap, 0xFFFFFF);
  raster::DeviceContext* context = raster::createDeviceContext(bitmap);
  EXPECT_NE(context, nullptr);
  if (context == nullptr) return image;
  handle_.destination = DeviceRect{0, 0, width, height};
  EXPECT_EQ(paintDrawing(*context, handle_, 1), kOk);
  raster::releaseDeviceContext(context);
  image = Image(width, height);
  for (std::int32_t y = 0; y < height; ++y) {
    // Bitmap rows run from the bottom up: with height 3, image row 0 is bitmap row 2.
    const std::uint8_t* row = bitmap.pixels + std::size_t(height - 1 - y) * std::size_t(bitmap.bytesPerRow);
    // Pixels are stored blue, green, red, so the indices run backwards to give red first.
    for (std::int32_t x = 0; x < width; ++x) image.at(x, y) = Rgb{row[3 * x + 2], row[3 * x + 1], row[3 * x]};
  }
  raster::freePixels(bitmap);
  return image;
}

}  // namespace svgfilter::vector::testing

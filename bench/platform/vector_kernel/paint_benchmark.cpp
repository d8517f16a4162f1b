// Painting a drawing of 100 000 mixed objects (rectangles, circles,
// ellipses, lines, polygons, poly-draw paths with curves, short texts and
// group instances) into a 1024 x 1024 bitmap; reports objects per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/raster_kernel/bitmap.h"
#include "platform/raster_kernel/device_context.h"
#include "platform/vector_kernel/drawing.h"
#include "platform/vector_kernel/paint.h"

namespace svgfilter::vector {
namespace {

constexpr int kObjects = 100000;
constexpr int kSide = 1024;

template <typename Record>
Record defaulted(std::int32_t kind) {
  // Value initialisation clears the record first. objectDefaults is not told the kind, so size and
  // kind are written after it and hold whatever it puts in the header.
  Record record{};
  objectDefaults(&record);
  record.header.size = sizeof(Record);
  record.header.kind = kind;
  return record;
}

PenRecord makePen(std::int32_t style, std::uint32_t colour) {
  PenRecord pen{};
  pen.size = sizeof(PenRecord);
  pen.style = style;
  pen.width = 1;
  pen.colour = colour;
  return pen;
}

BrushRecord makeBrush(std::int32_t style, std::uint32_t colour, std::int32_t hatch = 0) {
  BrushRecord brush{};
  brush.size = sizeof(BrushRecord);
  brush.style = style;
  brush.colour = colour;
  brush.hatch = hatch;
  return brush;
}

// A small pseudo-random sequence, so that every run paints the same drawing.
struct Sequence {
  // The fixed seed makes the sequence repeat, and the unsigned arithmetic wraps modulo 2^32 by
  // definition, so the numbers do not depend on the platform.
  std::uint32_t state = 12345;
  double next(double range) {
    state = state * 1664525u + 1013904223u;
    // The shift drops the low eight bits, which vary least in a generator of this form. The 24
    // bits left are divided by 2^24, so the result is at least 0 and below range: a state of
    // 0x80000000 with range 1024 gives 512.
    return (state >> 8) / double(1 << 24) * range;
  }
};

// The group is added before the loop because its id is needed both by the shapes put into it and
// by the instances. The instances follow once the group is filled, and the two finishing calls
// come last. Both benchmarks build their drawing here, so they work on identical content.
void buildDrawing(VectorHandle& handle) {
  Sequence random;
  // The picture lies below the x axis: y runs from -1024 up to 0, which is why the random y values
  // are negated.
  const KernelPoint minimum{0, -kSide, 0, 0}, maximum{kSide, 0, 0, 0};
  setExtents(handle, &minimum, &maximum);
  GroupRecord description{};
  description.size = sizeof(GroupRecord);
  GroupId group{};
  addGroup(handle, description, group, 4);
  // One buffer serves every polygon and path. Later shapes overwrite it and it is gone when this
  // function returns, so nothing in the drawing may go on pointing into it.
  std::vector<KernelPoint> points(6);
  // One type for each of the six points: a start, one cubic curve that takes three points, a line,
  // and a last line that also closes the figure.
  std::vector<std::uint8_t> types = {kMoveToType, kBezierToType, kBezierToType, kBezierToType, kLineToType,
                                     kLineToType | kCloseFigureType};
  for (int i = 0; i < kObjects; ++i) {
    // The declarators are evaluated from left to right, so each shape draws x, y, size and then
    // colour. Adding, removing or reordering a draw changes every later shape and makes timings
    // incomparable with earlier runs. Sizes lie from 4 up to just under 28.
    const double x = random.next(kSide), y = -random.next(kSide), size = 4 + random.next(24);
    const auto colour = std::uint32_t(random.next(double(0xFFFFFF)));
    // Seven and eleven share no factor with the eight shape kinds, so dashed pens and hatched
    // brushes turn up in every kind that uses this pen and brush rather than sticking to one.
    const PenRecord pen = makePen(i % 7 == 0 ? kDashPen : kSolidPen, 0);
    const BrushRecord brush = makeBrush(i % 11 == 0 ? kHatchedBrush : kSolidBrush, colour, i % 6);
    // Each of the eight cases gets 12 500 of the 100 000 objects.
    switch (i % 8) {
      case 0: {
        auto record = defaulted<RectangleRecord>(kRectangleKind);
        record.corner1 = {x, y, 0, 0};
        record.corner2 = {x + size, y - size, 0, 0};
        record.pen = pen;
        record.brush = brush;
        addObject(handle, kRectangleKind, &record, nullptr);
        break;
      }
      case 1: {
        auto record = defaulted<CircleRecord>(kCircleKind);
        record.centre = {x, y, 0, 0};
        record.r = size / 2;
        record.pen = pen;
        record.brush = brush;
        addObject(handle, kCircleKind, &record, nullptr);
        break;
      }
      case 2: {
        auto record = defaulted<EllipseRecord>(kEllipseKind);
        record.centre = {x, y, 0, 0};
        record.rx = size;
        record.ry = size / 3;
        record.pen = pen;
        record.brush = brush;
        addObject(handle, kEllipseKind, &record, nullptr);
        break;
      }
      case 3: {
        auto record = defaulted<LineRecord>(kLineKind);
        record.point1 = {x, y, 0, 0};
        record.point2 = {x + size, y + size, 0, 0};
        // A line has no fill, so the random colour goes to its pen; the closed shapes carry it in
        // the brush and have a pen of colour 0.
        record.pen = makePen(kSolidPen, colour);
        addObject(handle, kLineKind, &record, nullptr);
        break;
      }
      case 4: {
        auto record = defaulted<PolygonRecord>(kPolygonKind);
        points[0] = {x, y, 0, 0};
        points[1] = {x + size, y, 0, 0};
        points[2] = {x + size / 2, y - size, 0, 0};
        record.points = points.data();
        // Only the first three entries of the shared buffer belong to the triangle; the rest may
        // hold points of an earlier path.
        record.count = 3;
        record.pen = pen;
        record.brush = brush;
        record.fillMode = kAlternateFill;
        addObject(handle, kPolygonKind, &record, nullptr);
        break;
      }
      case 5: {
        auto record = defaulted<PolyDrawRecord>(kPolyDrawKind);
        points[0] = {x, y, 0, 0};
        points[1] = {x + size, y + size, 0, 0};
        points[2] = {x + 2 * size, y - size, 0, 0};
        points[3] = {x + 3 * size, y, 0, 0};
        points[4] = {x + 3 * size, y - size, 0, 0};
        points[5] = {x, y - size, 0, 0};
        record.points = points.data();
        record.types = types.data();
        record.count = 6;
        record.pen = pen;
        record.brush = brush;
        addObject(handle, kPolyDrawKind, &record, nullptr);
        break;
      }
      case 6: {
        auto record = defaulted<TextRecord>(kTextKind);
        record.position = {x, y, 0, 0};
        char16_t word[] = u"Text";
        record.text = word;
        record.alignment = kTextAlignStart;
        record.size = size;
        // The glyphs are filled without an outline, so the shared pen is replaced by a null one.
        record.pen = makePen(kNullPen, 0);
        record.brush = makeBrush(kSolidBrush, colour);
        record.fontBlockSize = sizeof(LogFont);
        const char16_t face[] = u"DejaVu Sans";
        // The array size includes the terminating zero, so 12 units are copied for the 11 letters
        // of the name.
        for (std::size_t k = 0; k < std::size(face); ++k) record.font.lfFaceName[k] = face[k];
        addObject(handle, kTextKind, &record, nullptr);
        break;
      }
      default: {
        // A shape inside the group, drawn through the instances below.
        auto record = defaulted<RectangleRecord>(kRectangleKind);
        // Dividing by eight packs the group's rectangles into a square of about 130 units, so that
        // each instance fits in its own 256-unit step.
        record.corner1 = {x / 8, y / 8, 0, 0};
        record.corner2 = {x / 8 + 2, y / 8 - 2, 0, 0};
        record.pen = pen;
        record.brush = brush;
        addObjectToContainer(handle, group, kRectangleKind, &record, nullptr);
        break;
      }
    }
  }
  for (int k = 0; k < 4; ++k) {
    auto instance = defaulted<GroupInstanceRecord>(kGroupInstanceKind);
    instance.group = group;
    // The instances run down the diagonal. The last starts at (768, -768) and ends near (898,
    // -898), still inside the extents.
    instance.translation = {256.0 * k, -256.0 * k, 0, 0};
    instance.scale = {1, 1, 1, 0};
    addObject(handle, kGroupInstanceKind, &instance, nullptr);
  }
  finishExtents(handle, 0);
  finishDrawing(handle, 0);
}

// The drawing, bitmap and context are set up once, outside the timing; an iteration is just a
// clear and a paint.
void BM_Paint100000Objects(benchmark::State& state) {
  VectorHandle handle{};
  initDrawing(handle);
  buildDrawing(handle);
  raster::BitmapRecord bitmap{};
  raster::describeBitmap(bitmap, sizeof bitmap, kSide, kSide, 24);
  raster::allocatePixels(bitmap, 1);
  raster::DeviceContext* context = raster::createDeviceContext(bitmap);
  handle.destination = DeviceRect{0, 0, kSide, kSide};
  handle.renderFlag = std::int32_t(state.range(0));
  for (auto _ : state) {
    // Every iteration starts from a white bitmap, so none paints over the result of the one
    // before. The clear is part of the measured time.
    raster::fillDeviceContext(*context, 0xFFFFFF);
    benchmark::DoNotOptimize(paintDrawing(*context, handle, 1));
  }
  // Group contents are painted once per instance.
  const double painted = kObjects - kObjects / 8 + 4.0 * (kObjects / 8) + 4;
  // With 12 500 shapes in the group and four instances, this is 87 500 + 50 000 + 4 = 137 504
  // objects per iteration. The flag makes the library multiply by the iterations and divide by the
  // time.
  state.counters["objects/s"] = benchmark::Counter(painted, benchmark::Counter::kIsIterationInvariantRate);
  // The context was created on the bitmap, so it goes before the pixels do.
  raster::releaseDeviceContext(context);
  raster::freePixels(bitmap);
  releaseDrawing(handle);
}
// The argument becomes the handle's renderFlag, so the same drawing is timed once with 0 and once
// with 1. Rates use wall-clock time instead of the CPU time of the benchmark's thread.
BENCHMARK(BM_Paint100000Objects)->Arg(0)->ArgName("aliased")->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Times the whole life of a drawing: initialising, adding every object and releasing it.
void BM_Build100000Objects(benchmark::State& state) {
  for (auto _ : state) {
    VectorHandle handle{};
    initDrawing(handle);
    buildDrawing(handle);
    releaseDrawing(handle);
  }
  // Shapes in the group count once here, since they are added once however many instances show
  // them; the four instances are left out.
  state.counters["objects/s"] = benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Build100000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace svgfilter::vector

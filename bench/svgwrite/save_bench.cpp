// Saving drawings: many shapes and long paths (the writer's formatting and
// buffer growth), and one large embedded image (PNG and Base64).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/raster_kernel/bitmap.h"
#include "platform/vector_kernel/drawing.h"
#include "svgfilter/result_codes.h"
#include "svgwrite/save_driver.h"

namespace svgfilter::svgwrite {
namespace {

template <typename Record>
Record defaulted(std::int32_t kind) {
  // Size and kind are set last, so they hold whatever objectDefaults writes to the header.
  Record record{};
  vector::objectDefaults(&record);
  record.header.size = sizeof(Record);
  record.header.kind = kind;
  return record;
}

// Style and colour keep the zero from the initialisation.
vector::PenRecord pen() {
  vector::PenRecord record{};
  record.size = sizeof(record);
  record.width = 1;
  return record;
}

vector::BrushRecord brush() {
  vector::BrushRecord record{};
  record.size = sizeof(record);
  record.colour = 0x336699;
  return record;
}

// Owns one kernel drawing for the length of a benchmark. It is handed on by reference, because a
// copy would release the same handle a second time.
class Drawing {
 public:
  // The member initialiser below runs before this body, so initDrawing receives a zeroed handle.
  Drawing() { vector::initDrawing(handle); }
  ~Drawing() { vector::releaseDrawing(handle); }
  vector::VectorHandle handle{};
};

// Both benchmarks save to this one path. That works because they run one after another and run
// removes the file at the end.
std::u16string outputPath() {
  return (std::filesystem::temp_directory_path() / "svgfilter_bench_save.svg").u16string();
}

// Only the saving is timed; the caller has built the drawing beforehand. Each iteration saves to
// the same path again.
void run(benchmark::State& state, Drawing& drawing) {
  const std::u16string path = outputPath();
  for (auto _ : state) {
    if (saveDocument(drawing.handle, path.c_str(), 289) != kOk) state.SkipWithError("save failed");
  }
  // The size is that of the file the last save left, so it must be read before the removal. It
  // stands for every iteration, as the drawing does not change in between.
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(std::filesystem::file_size(path)));
  std::filesystem::remove(path);
}

// Rectangles and 100-point paths, as many of each as the argument.
void BM_SaveShapes(benchmark::State& state) {
  Drawing drawing;
  std::vector<vector::KernelPoint> points;
  std::vector<std::uint8_t> types;
  for (int i = 0; i < 100; ++i) {
    // The points advance 3.25 to the right and step down from 0 to -24 in a saw-tooth of 17
    // points, which gives the writer whole and fractional coordinates of differing length.
    points.push_back({i * 3.25, -(i % 17) * 1.5, 0, 0});
    types.push_back(i == 0 ? vector::kMoveToType : vector::kLineToType);
  }
  // Each step adds two objects, so the argument 10 000 makes a drawing of 20 000.
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    auto rect = defaulted<vector::RectangleRecord>(vector::kRectangleKind);
    // Position 350, for example, gives the corners (50, -150) and (62.5, -157.75). The places
    // repeat after 600 steps.
    rect.corner1 = {double(i % 300), -double(i % 200), 0, 0};
    rect.corner2 = {double(i % 300) + 12.5, -double(i % 200) - 7.75, 0, 0};
    rect.pen = pen();
    rect.brush = brush();
    vector::addObject(drawing.handle, vector::kRectangleKind, &rect, nullptr);
    auto path = defaulted<vector::PolyDrawRecord>(vector::kPolyDrawKind);
    // All paths are given the same two arrays. They are complete before the first data() call, so
    // no growth can move them while the loop runs.
    path.points = points.data();
    path.types = types.data();
    path.count = static_cast<std::int32_t>(points.size());
    path.pen = pen();
    path.brush = brush();
    vector::addObject(drawing.handle, vector::kPolyDrawKind, &path, nullptr);
  }
  run(state, drawing);
}
BENCHMARK(BM_SaveShapes)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// One embedded image of side × side pixels with a gradient.
void BM_SaveEmbeddedImage(benchmark::State& state) {
  Drawing drawing;
  const auto side = static_cast<std::int32_t>(state.range(0));
  auto image = defaulted<vector::ImageRecord>(vector::kImageKind);
  image.corner1 = {0, 0, 0, 0};
  // The image extends downwards from the origin, so its second corner has a negative y.
  image.corner2 = {double(side), -double(side), 0, 0};
  image.bitmapBlockSize = 168;
  raster::describeBitmap(image.bitmap, sizeof(raster::BitmapRecord), side, side, 24);
  raster::allocatePixels(image.bitmap, 1);
  for (std::int32_t y = 0; y < side; ++y) {
    // x counts bytes, not pixels: at 24 bits a pixel takes three.
    for (std::int32_t x = 0; x < side * 3; ++x) {
      // Rows are found through bytesPerRow because a row may be padded beyond side * 3 bytes. The
      // cast keeps the low eight bits: x = 300 and y = 5 give 297, stored as 41.
      image.bitmap.pixels[std::size_t(y) * image.bitmap.bytesPerRow + x] = static_cast<std::uint8_t>(x ^ y);
    }
  }
  vector::addObject(drawing.handle, vector::kImageKind, &image, nullptr);
  // The source pixels are gone before the first save, so run relies on the drawing no longer
  // needing them.
  raster::freePixels(image.bitmap);
  run(state, drawing);
}
BENCHMARK(BM_SaveEmbeddedImage)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace svgfilter::svgwrite

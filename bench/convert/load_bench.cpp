// The whole load (reading stage and converter) of generated documents of
// mixed shapes; the cost per element must stay flat as documents grow.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "convert/load_document.h"
#include "platform/raster_kernel/files.h"
#include "platform/vector_kernel/vector_handle.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace {

namespace fs = std::filesystem;
using namespace svgfilter;

// `count` shapes of six kinds, every tenth inside a transformed group.
std::string document(int count) {
  std::string text = "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 1000\">";
  char element[256];
  for (int i = 0; i < count; ++i) {
    // Shapes fill the grid row by row: shape 12345 lands at x 345, y 12. The remainder on y keeps
    // the coordinates inside the 1000 by 1000 view box, and positions repeat after a million
    // shapes.
    const int x = i % 1000, y = (i / 1000) % 1000;
    switch (i % 6) {
      case 0: std::snprintf(element, sizeof element, "<rect x=\"%d\" y=\"%d\" width=\"5\" height=\"4\" fill=\"red\"/>", x, y); break;
      case 1: std::snprintf(element, sizeof element, "<circle cx=\"%d\" cy=\"%d\" r=\"3\" stroke=\"blue\"/>", x, y); break;
      case 2: std::snprintf(element, sizeof element, "<ellipse cx=\"%d\" cy=\"%d\" rx=\"3\" ry=\"2\"/>", x, y); break;
      case 3: std::snprintf(element, sizeof element, "<line x1=\"%d\" y1=\"%d\" x2=\"%d\" y2=\"%d\" stroke=\"black\"/>", x, y, x + 5, y + 5); break;
      case 4: std::snprintf(element, sizeof element, "<polygon points=\"%d,%d %d,%d %d,%d\"/>", x, y, x + 4, y, x, y + 4); break;
      default:
        std::snprintf(element, sizeof element, "<g transform=\"rotate(10)\"><path d=\"M%d %d l4 0 a2 2 0 0 1 0 4 z\" fill=\"#0A0\"/></g>", x, y);
        break;
    }
    text += element;
  }
  return text + "</svg>";
}

void BM_LoadDocument(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // The count in the name gives each document size a file of its own.
  const fs::path path = fs::temp_directory_path() / ("svgfilter_load_bench_" + std::to_string(count) + ".svg");
  // The stream is a temporary, destroyed at the end of this statement, so the text is flushed and
  // the file closed before the loop opens it for reading.
  std::ofstream(path, std::ios::binary) << document(count);
  const std::u16string wide = win32::utf8ToUtf16(path.string());
  // Setting up the drawing, opening and closing the file and releasing the drawing are all timed
  // along with the load.
  for (auto _ : state) {
    vector::VectorHandle drawing{};
    vector::initDrawing(drawing);
    const std::int32_t file = raster::openFile(wide.c_str(), raster::FileMode::kReadOnly);
    const std::int32_t result = convert::loadDocument(file, drawing);
    // The file and the drawing are given back before the result is looked at, so a failed load
    // takes the same way out as a good one.
    raster::closeFile(file);
    vector::releaseDrawing(drawing);
    if (result != kOk) state.SkipWithError("the load failed");
  }
  // An item is a shape, not an XML element: at 10 000 shapes, the 1666 groups around the paths are
  // not counted.
  state.SetItemsProcessed(state.iterations() * count);
  // The size is taken from the file itself, so this has to come before the removal.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(path)));
  fs::remove(path);
}
BENCHMARK(BM_LoadDocument)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

// Reading a document of 100 000 mixed shapes (rect, circle, ellipse, line,
// polyline, polygon, path, with the presentation attributes and transforms
// that drawing programs write) through readDocument with the production
// readers. Reported as elements per second, and as the heap bytes that the
// element table holds per element once the document tree is gone (entries,
// records, presentation blocks and every buffer they own).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/raster_kernel/files.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "svgread/document_reader.h"
#include "svgread/element_readers.h"
#include "svgread/load_context.h"

namespace {

using svgfilter::svgread::SvgLoadContext;

// Shared by the generator's loop and its size estimate, so the two change together.
constexpr int kShapes = 100'000;

std::string makeDocument() {
  std::string text = "<?xml version=\"1.0\"?>\n<svg width=\"1000\" height=\"1000\" viewBox=\"0 0 1000 1000\">\n";
  // Room for 110 bytes per shape, about 11 MB, is taken at once so that the text need not be moved
  // repeatedly as it grows.
  text.reserve(static_cast<std::size_t>(kShapes) * 110);
  char line[256];
  for (int i = 0; i < kShapes; ++i) {
    // The two periods, 997 and 389, are different primes, so the pairs of coordinates do not
    // repeat within the document. Shape 1000, for example, gets a = 1.5 and b = 277.5.
    const double a = (i % 997) * 0.5;
    const double b = (i % 389) * 1.25;
    switch (i % 7) {
      case 0:
        std::snprintf(line, sizeof line, "<rect x=\"%.1f\" y=\"%.2f\" width=\"20\" height=\"10\" rx=\"2\" fill=\"#336699\"/>\n", a, b);
        break;
      case 1:
        std::snprintf(line, sizeof line, "<circle cx=\"%.1f\" cy=\"%.2f\" r=\"4.5\" stroke=\"black\" stroke-width=\"2\"/>\n", a, b);
        break;
      case 2:
        std::snprintf(line, sizeof line, "<ellipse cx=\"%.1f\" cy=\"%.2f\" rx=\"6\" ry=\"3\" transform=\"rotate(30)\"/>\n", a, b);
        break;
      case 3:
        std::snprintf(line, sizeof line, "<line x1=\"%.1f\" y1=\"%.2f\" x2=\"%.1f\" y2=\"0\" stroke=\"red\"/>\n", a, b, b);
        break;
      case 4:
        std::snprintf(line, sizeof line, "<polyline points=\"%.1f,%.2f 10,20 30,5 %.2f,%.1f\" fill=\"none\" stroke=\"blue\"/>\n", a, b, b, a);
        break;
      case 5:
        std::snprintf(line, sizeof line, "<polygon points=\"0,0 %.1f,0 %.2f,%.1f\" style=\"fill:green;stroke:none\"/>\n", a, b, a);
        break;
      default:
        // The path data leaves out every separator the grammar allows: a command letter directly
        // after a number, and a minus sign that itself starts the next number, as in 1.5-2.
        std::snprintf(line, sizeof line, "<path d=\"M%.1f %.2fc1.5-2 3 4 5 6l10 0h-3v2z\" fill=\"#ccc\"/>\n", a, b);
        break;
    }
    text += line;
  }
  return text + "</svg>\n";
}

// The document is written on the first call and never again in this process; later calls just
// return the path. The first call therefore belongs outside the timing, where the footprint
// measurement makes it.
const std::filesystem::path& documentPath() {
  static const std::filesystem::path path = [] {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "svgfilter_structure_bench.svg";
    std::ofstream(file, std::ios::binary) << makeDocument();
    return file;
  }();
  return path;
}

// Converting the path and opening and closing the file are part of every timed read. The file is
// closed before the result is returned, whether or not the read succeeded.
std::int32_t read(SvgLoadContext& context) {
  const std::u16string wide = svgfilter::win32::utf8ToUtf16(documentPath().string());
  const std::int32_t file = svgfilter::raster::openFile(wide.c_str(), svgfilter::raster::FileMode::kReadOnly);
  const std::int32_t result = svgfilter::svgread::readDocument(context, file, svgfilter::svgread::elementReaders());
  svgfilter::raster::closeFile(file);
  return result;
}

// glibc counts blocks from its arenas and large blocks mapped directly from the system separately.
// Big tables and buffers may be of the second sort, so both figures are needed.
std::size_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

void BM_ReadShapes(benchmark::State& state) {
  std::int64_t elements = 0;
  {
    // The table's footprint, measured once outside the timing.
    const std::size_t before = heapInUse();
    // Constructed after the first heap reading, so that whatever the context allocates itself is
    // part of the difference.
    SvgLoadContext context;
    if (read(context) != svgfilter::kOk) state.SkipWithError("read failed");
    elements = context.elementCount;
    // The second heap reading has to happen while the context is still alive, since the block's
    // end frees what is being measured.
    state.counters["record_bytes_per_element"] =
        static_cast<double>(heapInUse() - before) / static_cast<double>(elements);
  }
  for (auto _ : state) {
    // The optional lets the context be destroyed at a chosen point, with the clock stopped. A
    // plain local would be destroyed at the end of the loop body, inside the timing.
    std::optional<SvgLoadContext> context(std::in_place);
    if (read(*context) != svgfilter::kOk) state.SkipWithError("read failed");
    state.PauseTiming();
    context.reset();
    state.ResumeTiming();
  }
  state.counters["elements"] = static_cast<double>(elements);
  // kIsRate only divides by the elapsed time, so the elements are multiplied by the iterations
  // here.
  state.counters["elements/s"] =
      benchmark::Counter(static_cast<double>(elements * state.iterations()), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<std::int64_t>(std::filesystem::file_size(documentPath())) * state.iterations());
}
BENCHMARK(BM_ReadShapes)->Unit(benchmark::kMillisecond);

}  // namespace

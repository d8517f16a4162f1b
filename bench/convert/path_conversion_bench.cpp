// Throughput of the path conversion: the segments of a parsed 1 MB or 10 MB
// path (the size of the largest real-world outlines: maps, traced artwork)
// turned into poly-draw points and types under a rotating matrix. Reported
// as bytes of path text and segments per second; equal rates at both sizes
// show that the point arrays grow in amortised constant time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "convert/matrix.h"
#include "convert/path.h"
#include "convert/poly_draw_builder.h"
#include "svgfilter/result_codes.h"
#include "svgread/path_data.h"

namespace {

using namespace svgfilter;

// The commands drawing programs write, relative and absolute, with an arc
// and a smooth curve in every group.
std::string makePathText(std::size_t bytes) {
  std::string text = "M10.5,20.25";
  text.reserve(bytes + 256);
  char buffer[200];
  for (unsigned i = 0; text.size() < bytes; ++i) {
    const double a = (i % 997) * 0.37;
    const double b = (i % 389) * -1.13;
    std::snprintf(buffer, sizeof buffer, "c%.3f,%.3f %.2f%.2f %.1f-%.1f s%.2f,%.2f %.2f,%.2f l%.2f %.2f h%.1fv%.1f ",
                  a, b, b, a, a, -b, a, b, b, a, a * 0.5, b * 0.5, a, b);
    text += buffer;
    if (i % 8 == 7) {
      std::snprintf(buffer, sizeof buffer, "a%.1f %.1f %u 0 1 %.2f %.2f q%.1f %.1f %.1f %.1f ", a + 5, b - 3, i % 90,
                    a, b, b, a, a, b);
      text += buffer;
    }
    if (i % 64 == 63) text += "z M1 2 ";
  }
  return text;
}

void BM_ConvertPathData(benchmark::State& state) {
  const std::string text = makePathText(static_cast<std::size_t>(state.range(0)));
  svgread::SvgPathData path;
  if (svgread::parsePathData(text, path) != kOk) {
    state.SkipWithError("parse failed");
    return;
  }
  const convert::Matrix matrix = convert::Matrix::translation(5, 7) * convert::Matrix::rotation(30) *
                                 convert::Matrix::scaling(2, 1.5);
  std::int64_t points = 0;
  for (auto _ : state) {
    convert::PolyDrawBuilder builder(matrix);
    if (convert::appendPathData(builder, path, true) != kOk) state.SkipWithError("conversion failed");
    points = builder.count();
    benchmark::DoNotOptimize(builder.points().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * path.segments.count());
  state.counters["segments"] = static_cast<double>(path.segments.count());
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_ConvertPathData)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

// Throughput of the path-data scanner and the point-list reader on texts of
// 1 MB and 10 MB (the size of the largest real-world outlines: maps, traced
// artwork). Reported as bytes per second; equal rates at both sizes show that
// the readers are a single pass.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "svgfilter/result_codes.h"
#include "svgread/path_data.h"
#include "svgread/point_list.h"

namespace {

// Mixed absolute and relative commands with the number forms that drawing
// programs write: decimals, negative numbers run together, implicit repeats.
std::string makePathText(std::size_t bytes) {
  std::string text = "M10.5,20.25";
  text.reserve(bytes + 256);
  char buffer[160];
  for (unsigned i = 0; text.size() < bytes; ++i) {
    const double a = (i % 997) * 0.37;
    const double b = (i % 389) * -1.13;
    std::snprintf(buffer, sizeof buffer, "c%.3f,%.3f %.2f%.2f %.1f-%.1f l%.2f %.2f h%.1fv%.1f ", a, b, b, a, a, -b,
                  a * 0.5, b * 0.5, a, b);
    text += buffer;
    if (i % 64 == 63) text += "z M1 2 ";
  }
  return text;
}

std::string makePointsText(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 64);
  char buffer[64];
  for (unsigned i = 0; text.size() < bytes; ++i) {
    std::snprintf(buffer, sizeof buffer, "%.2f,%.2f ", (i % 1013) * 0.71, (i % 577) * -0.43);
    text += buffer;
  }
  return text;
}

void BM_ParsePathData(benchmark::State& state) {
  const std::string text = makePathText(static_cast<std::size_t>(state.range(0)));
  std::int64_t segments = 0;
  for (auto _ : state) {
    svgfilter::svgread::SvgPathData path;
    if (svgfilter::svgread::parsePathData(text, path) != svgfilter::kOk) state.SkipWithError("parse failed");
    segments = path.segments.count();
    benchmark::DoNotOptimize(path.segments.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["segments"] = static_cast<double>(segments);
}
BENCHMARK(BM_ParsePathData)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_ParsePoints(benchmark::State& state) {
  const std::string text = makePointsText(static_cast<std::size_t>(state.range(0)));
  std::int64_t points = 0;
  for (auto _ : state) {
    svgfilter::svgread::SvgPointList list;
    if (svgfilter::svgread::parsePoints(text, list) != svgfilter::kOk) state.SkipWithError("parse failed");
    points = list.points.count();
    benchmark::DoNotOptimize(list.points.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_ParsePoints)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

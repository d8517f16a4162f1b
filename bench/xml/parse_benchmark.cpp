// Throughput of Parse over generated SVG-like documents of 1 MB and 50 MB:
// a prolog with an internal subset, then groups of shapes, paths, comments
// and text with tspans and references, as drawing programs write them.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>

#include "xml/parser.h"

namespace {

std::string GenerateDocument(std::size_t targetBytes) {
  std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n"
      "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\" [\r\n"
      "  <!ENTITY st0 \"fill:#FF0000;stroke:none;\">\r\n"
      "]>\r\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1000\" height=\"1000\" viewBox=\"0 0 1000 1000\">\r\n";
  document.reserve(targetBytes + 1024);
  for (std::size_t block = 0; document.size() < targetBytes; ++block) {
    const std::string n = std::to_string(block);
    document += "  <g id=\"group" + n + "\" transform=\"translate(" + n + " 2)\" style=\"&st0;\">\r\n";
    document += "    <!-- block " + n + " -->\r\n";
    document += "    <rect x=\"10\" y=\"20\" width=\"30.5\" height=\"40\" fill=\"#00FF00\" stroke-width=\"2\"/>\r\n";
    document += "    <path d=\"M 10 20 L 30 40 C 50 60 70 80 90 100 Q 110 120 130 140 Z\"/>\r\n";
    document += "    <text x=\"5\" y=\"15\" font-size=\"12\">Label " + n +
                " &amp; <tspan dy=\"3\">more text &#x41;</tspan> tail</text>\r\n";
    document += "  </g>\r\n";
  }
  document += "</svg>\r\n";
  return document;
}

void SetThroughput(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["MB/s"] =
      benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// Parse alone; the tree is deleted outside the timing.
void BM_Parse(benchmark::State& state) {
  const std::string document = GenerateDocument(static_cast<std::size_t>(state.range(0)) << 20);
  for (auto _ : state) {
    std::unique_ptr<XmlReader::Document> tree = XmlReader::Parse(document.data(), document.size());
    benchmark::DoNotOptimize(tree.get());
    state.PauseTiming();
    tree.reset();
    state.ResumeTiming();
  }
  SetThroughput(state, document.size());
}

// Parse and delete: the whole cost of a tree to the load.
void BM_ParseAndDelete(benchmark::State& state) {
  const std::string document = GenerateDocument(static_cast<std::size_t>(state.range(0)) << 20);
  for (auto _ : state) {
    std::unique_ptr<XmlReader::Document> tree = XmlReader::Parse(document.data(), document.size());
    benchmark::DoNotOptimize(tree.get());
  }
  SetThroughput(state, document.size());
}

BENCHMARK(BM_Parse)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndDelete)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

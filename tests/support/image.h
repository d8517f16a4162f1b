// An RGB image for tests: 8-bit red, green, blue per pixel, top row first.
#pragma once

#include <cstdint>
#include <vector>

namespace svgfilter::testing {

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // width * height, row by row from the top

  Image() = default;
  Image(int w, int h, Rgb fill = {255, 255, 255}) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
  Rgb& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  const Rgb& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// How two images of the same size differ: pixels with some channel more than
// `tolerance` apart, and the largest channel difference.
struct ImageDifference {
  bool sameSize = false;
  int differingPixels = 0;
  int largestDifference = 0;
};
ImageDifference compareImages(const Image& expected, const Image& actual, int tolerance);

// expected | difference (red where beyond tolerance, grey elsewhere) | actual.
Image differenceStrip(const Image& expected, const Image& actual, int tolerance);

}  // namespace svgfilter::testing

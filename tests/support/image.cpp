/*
 * Compares two images pixel by pixel, taking the largest channel difference as a pixel's distance,
 * and lays both out beside a map of their differences. The count and the map use the same distance
 * and the same strict comparison with the tolerance, so for images of equal size the red pixels
 * are exactly the counted ones.
 */
#include "tests/support/image.h"

#include <algorithm>
#include <cstdlib>

namespace svgfilter::testing {
namespace {

int channelDifference(const Rgb& a, const Rgb& b) {
  // The bytes are promoted to int before the subtraction, so 100 - 255 gives -155 and a distance
  // of 155 instead of wrapping.
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace

ImageDifference compareImages(const Image& expected, const Image& actual, int tolerance) {
  ImageDifference difference;
  difference.sameSize = expected.width == actual.width && expected.height == actual.height;
  // Equal vector indexes mean equal positions only when the sizes match, so otherwise both counts
  // stay zero.
  if (!difference.sameSize) return difference;
  for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
    const int channel = channelDifference(expected.pixels[i], actual.pixels[i]);
    difference.largestDifference = std::max(difference.largestDifference, channel);
    if (channel > tolerance) ++difference.differingPixels;
  }
  return difference;
}

Image differenceStrip(const Image& expected, const Image& actual, int tolerance) {
  const int width = std::max(expected.width, actual.width), height = std::max(expected.height, actual.height);
  Image strip(width * 3, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inExpected = x < expected.width && y < expected.height;
      const bool inActual = x < actual.width && y < actual.height;
      if (inExpected) strip.at(x, y) = expected.at(x, y);
      if (inActual) strip.at(2 * width + x, y) = actual.at(x, y);
      // The || stops at a pixel that one image lacks, before at() could index outside that image;
      // such a pixel is red whatever the tolerance.
      const bool differs = !(inExpected && inActual) || channelDifference(expected.at(x, y), actual.at(x, y)) > tolerance;
      strip.at(width + x, y) = differs ? Rgb{255, 0, 0} : Rgb{200, 200, 200};
    }
  }
  return strip;
}

}  // namespace svgfilter::testing

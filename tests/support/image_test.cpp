/*
 * Checks the comparison's counts on small hand-made images and sends an image through a PNG file
 * and back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/image.h"
#include "tests/support/png_file.h"

namespace svgfilter::testing {
namespace {

TEST(ImageCompare, CountsPixelsBeyondTheTolerance) {
  Image expected(4, 2), actual(4, 2);
  actual.at(0, 0) = Rgb{250, 255, 255};  // within 8
  actual.at(3, 1) = Rgb{255, 100, 255};  // beyond
  const ImageDifference difference = compareImages(expected, actual, 8);
  EXPECT_TRUE(difference.sameSize);
  EXPECT_EQ(difference.differingPixels, 1);
  // The maximum takes in pixels within the tolerance too; here it comes from the green channel,
  // 255 - 100 = 155.
  EXPECT_EQ(difference.largestDifference, 155);
  // 4x2 and 2x4 both hold 8 pixels, so comparing pixel counts alone would not tell them apart.
  EXPECT_FALSE(compareImages(expected, Image(2, 4), 8).sameSize);
}

TEST(PngFile, WritesAndReadsBackTheSamePixels) {
  Image image(3, 2);
  image.at(0, 0) = Rgb{255, 0, 0};
  // Red at the top left and blue at the bottom right reveal a flip or a red-blue swap that happens
  // in only one direction.
  image.at(2, 1) = Rgb{0, 0, 255};
  const std::string path = std::string(SVGFILTER_TEST_OUTPUT) + "/roundtrip.png";
  ASSERT_TRUE(writePng(path, image));
  Image read;
  ASSERT_TRUE(readPng(path, read));
  EXPECT_EQ(read.width, 3);
  EXPECT_EQ(read.height, 2);
  EXPECT_EQ(read.pixels, image.pixels);
  EXPECT_FALSE(readPng(std::string(SVGFILTER_TEST_OUTPUT) + "/no-such-file.png", read));
}

}  // namespace
}  // namespace svgfilter::testing

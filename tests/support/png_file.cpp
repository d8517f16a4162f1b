#include "tests/support/png_file.h"

#include <png.h>

#include <cstring>

namespace svgfilter::testing {

bool readPng(const std::string& path, Image& image) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return false;
  png.format = PNG_FORMAT_RGB;
  Image read(int(png.width), int(png.height));
  static_assert(sizeof(Rgb) == 3);
  if (!png_image_finish_read(&png, nullptr, read.pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return false;
  }
  image = std::move(read);
  return true;
}

bool writePng(const std::string& path, const Image& image) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.width);
  png.height = png_uint_32(image.height);
  png.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) != 0;
}

}  // namespace svgfilter::testing

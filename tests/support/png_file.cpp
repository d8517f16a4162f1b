/*
 * Loads and saves PNG files by converting between the tests' images and the file layer's bitmaps.
 * Both directions turn the path into UTF-16, reverse the rows and exchange red and blue, and each
 * frees the bitmap's pixels after their last use.
 */
#include "tests/support/png_file.h"

#include "platform/file_layer/file_layer.h"
#include "platform/raster_kernel/bitmap.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::testing {

// PNG files go through the file layer, like every image of the project:
// bitmaps are blue-green-red and bottom-up, images red-green-blue and
// top-down.
bool readPng(const std::string& path, Image& image) {
  raster::BitmapRecord bitmap{};
  const std::u16string wide = win32::utf8ToUtf16(path);
  if (filelayer::loadImageFile(wide.c_str(), bitmap, sizeof bitmap, 0) != kOk) return false;
  Image read(bitmap.width, bitmap.height);
  for (int y = 0; y < bitmap.height; ++y) {
    // Image row y is bitmap row height - 1 - y, so of 4 rows the top one is read from row 3. Rows
    // are stepped by bytesPerRow, which need not equal 3 * width.
    const std::uint8_t* row = bitmap.pixels + std::size_t(bitmap.height - 1 - y) * std::size_t(bitmap.bytesPerRow);
    for (int x = 0; x < bitmap.width; ++x) read.at(x, y) = {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
  }
  raster::freePixels(bitmap);
  // The caller's image is replaced only after a successful load, so a failed read leaves it as it
  // was.
  image = std::move(read);
  return true;
}

bool writePng(const std::string& path, const Image& image) {
  raster::BitmapRecord bitmap{};
  if (raster::describeBitmap(bitmap, sizeof bitmap, image.width, image.height, 24) != kOk ||
      raster::allocatePixels(bitmap, 1) != kOk) {
    return false;
  }
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* row = bitmap.pixels + std::size_t(image.height - 1 - y) * std::size_t(bitmap.bytesPerRow);
    for (int x = 0; x < image.width; ++x) {
      const Rgb& pixel = image.at(x, y);
      row[3 * x] = pixel.b;
      row[3 * x + 1] = pixel.g;
      row[3 * x + 2] = pixel.r;
    }
  }
  const std::u16string wide = win32::utf8ToUtf16(path);
  // The outcome is kept in a variable so that the pixels are freed whether or not saving
  // succeeded.
  const bool written = filelayer::savePngFile(wide.c_str(), bitmap, filelayer::kFormatPng, 24) == kOk;
  raster::freePixels(bitmap);
  return written;
}

}  // namespace svgfilter::testing

#include "convert/image_conversion.h"

#include <algorithm>
#include <string>

#include "convert/external_image_policy.h"
#include "convert/object_records.h"
#include "convert/objects.h"
#include "convert/poly_draw_builder.h"
#include "platform/file_layer/file_layer.h"
#include "platform/raster_kernel/bitmap.h"
#include "svgfilter/result_codes.h"
#include "svgread/image_element.h"

namespace svgfilter::convert {
namespace {

// The bitmap block of the host's layout: the size word and the 164-byte
// bitmap record.
constexpr std::int32_t kBitmapBlockSize = 168;

constexpr std::int32_t kKeepBitsPerPixel = 0;

// What loading the pixels came to.
enum class Pixels { kLoaded, kNone, kLeftOut };

struct PixelLoad {
  Pixels pixels = Pixels::kNone;
  std::int32_t result = kOk;
};

// The file the href names, as the external-image policy allows it. A file
// that cannot be loaded leaves the image out, but running out of memory is
// not a missing file and is reported.
PixelLoad loadFromFile(const ConverterState& state, std::string_view href, raster::BitmapRecord& bitmap) {
  std::u16string file;
  const std::int32_t resolved = resolveImageFile(href, state.documentFolder, file);
  if (resolved != kOk) return {Pixels::kLeftOut, resolved};
  if (file.empty()) return {Pixels::kLeftOut, kOk};
  const std::int32_t loaded =
      filelayer::loadImageFile(file.c_str(), bitmap, sizeof(raster::BitmapRecord), kKeepBitsPerPixel);
  if (loaded == kOk) return {Pixels::kLoaded, kOk};
  return {Pixels::kLeftOut, loaded == kNoMemory ? kNoMemory : kOk};
}

PixelLoad loadPixels(const ConverterState& state, const svgread::SvgImageRecord& image, raster::BitmapRecord& bitmap) {
  if (!image.href.isNull()) return loadFromFile(state, image.href.view(), bitmap);
  if (image.dataLength <= 0) return {Pixels::kNone, kOk};
  const std::int32_t loaded = filelayer::loadImageMemory(image.imageData.data(), std::size_t(image.dataLength), bitmap,
                                                         sizeof(raster::BitmapRecord), kKeepBitsPerPixel);
  return loaded == kOk ? PixelLoad{Pixels::kLoaded, kOk} : PixelLoad{Pixels::kLeftOut, loaded};
}

}  // namespace

ImageCorners mapImageCorners(double x, double y, double width, double height, const Matrix& matrix) noexcept {
  const Point topLeft{x, y};
  const Point bottomRight{x + width, y + height};
  if (matrix.isAxisAligned()) return {toKernelPoint(matrix, topLeft), toKernelPoint(matrix, bottomRight)};
  const Point corners[] = {matrix.apply(topLeft), matrix.apply({x + width, y}), matrix.apply(bottomRight),
                           matrix.apply({x, y + height})};
  const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Point::y);
  return {toKernelPoint(Matrix::identity(), {left.x, top.y}), toKernelPoint(Matrix::identity(), {right.x, bottom.y})};
}

std::int32_t convertImage(ConverterState& state, std::int32_t element) noexcept {
  const auto* image = state.context.elements[element].record.get<svgread::SvgImageRecord>();
  if (image == nullptr) return kOk;
  auto record = startRecord<vector::ImageRecord>(state, vector::kImageKind);
  record.bitmapBlockSize = kBitmapBlockSize;
  const ImageCorners corners =
      mapImageCorners(image->x.value, image->y.value, image->width.value, image->height.value, state.ownMatrix[element]);
  record.corner1 = corners.topLeft;
  record.corner2 = corners.bottomRight;
  const PixelLoad load = loadPixels(state, *image, record.bitmap);
  if (load.pixels == Pixels::kLeftOut) return load.result;
  // The kernel keeps its own copy of the pixels.
  const std::int32_t added = addObject(state, vector::kImageKind, &record, element);
  raster::freePixels(record.bitmap);
  return added;
}

}  // namespace svgfilter::convert

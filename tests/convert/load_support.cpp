/*
 * Writes an SVG text to a file, runs the converter on it into a drawing owned by the object, and
 * lets tests read that drawing back as object records, extents or pixels. The constructor does the
 * whole load and only stores the converter's result code, so a test can look into a failed load as
 * well. The readers work on the one handle, and painting also sets its destination rectangle and
 * finishes the drawing.
 */
#include "tests/convert/load_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "convert/load_document.h"
#include "platform/raster_kernel/bitmap.h"
#include "platform/raster_kernel/device_context.h"
#include "platform/raster_kernel/files.h"
#include "platform/vector_kernel/drawing.h"
#include "platform/vector_kernel/enumerate.h"
#include "platform/vector_kernel/paint.h"
#include "platform/win32/allocation_hook.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert::testing {

namespace fs = std::filesystem;

LoadedDrawing::LoadedDrawing(const std::string& svg, std::int64_t failAllocation) {
  // A search from position 0 backwards can match only at the very start, so this is a prefix test.
  const std::string text = svg.rfind("<?xml", 0) == 0
                               ? svg
                               : "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\">" + svg + "</svg>";
  // Named after the running test (parameterised names hold '/').
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  const fs::path path = fs::path(SVGFILTER_TEST_OUTPUT) / (name + ".svg");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is opened for reading below. Binary mode keeps the line ends as given.
  std::ofstream(path, std::ios::binary) << text;
  EXPECT_EQ(vector::initDrawing(handle_), kOk);
  const std::u16string wide = win32::utf8ToUtf16(path.string());
  const std::int32_t file = raster::openFile(wide.c_str(), raster::FileMode::kReadOnly);
  EXPECT_GE(file, 0);
  // Armed just before the load and set back to zero right after it, so the count covers neither
  // the setup above nor the test's later allocations.
  platform::testing::failNthAllocation(failAllocation);
  result_ = loadDocument(file, handle_);
  platform::testing::failNthAllocation(0);
  raster::closeFile(file);
}

LoadedDrawing::~LoadedDrawing() { vector::releaseDrawing(handle_); }

std::vector<LoadedObject> LoadedDrawing::objects() {
  std::vector<LoadedObject> found;
  // The lambda captures nothing and reaches the result list through the user pointer.
  const auto collect = [](vector::VectorHandle& handle, const vector::ObjectDescriptor& object, void* user) {
    LoadedObject loaded{object, {}, {}, {}};
    const std::int32_t read = vector::getObjectData(handle, object, object.kind, &loaded.record, sizeof loaded.record);
    const auto copy = [&](const vector::KernelPoint* points, std::int32_t count) {
      // The points go into the object's own vector, so tests need not follow the record's
      // pointers. A null array leaves the vector empty.
      if (points != nullptr) loaded.points.assign(points, points + count);
    };
    switch (object.kind) {
      case vector::kPolylineKind: copy(loaded.record.polyline.points, loaded.record.polyline.count); break;
      case vector::kPolygonKind: copy(loaded.record.polygon.points, loaded.record.polygon.count); break;
      case vector::kPolyDrawKind:
        copy(loaded.record.polyDraw.points, loaded.record.polyDraw.count);
        if (loaded.record.polyDraw.types != nullptr) {
          loaded.types.assign(loaded.record.polyDraw.types, loaded.record.polyDraw.types + loaded.record.polyDraw.count);
        }
        break;
      default: break;
    }
    static_cast<std::vector<LoadedObject>*>(user)->push_back(loaded);
    // An object is stored even when reading its data failed; the failure code goes back to the
    // enumeration.
    return read;
  };
  EXPECT_EQ(vector::enumerateObjects(handle_, collect, &found, 0), kOk);
  return found;
}

std::vector<LoadedObject> LoadedDrawing::objectsOfKind(std::int32_t kind) {
  std::vector<LoadedObject> found;
  for (const LoadedObject& object : objects()) {
    if (object.descriptor.kind == kind) found.push_back(object);
  }
  return found;
}

vector::KernelPoint LoadedDrawing::minimum() {
  vector::KernelPoint minimum{}, maximum{};
  vector::getExtents(handle_, minimum, maximum);
  return minimum;
}

vector::KernelPoint LoadedDrawing::maximum() {
  vector::KernelPoint minimum{}, maximum{};
  vector::getExtents(handle_, minimum, maximum);
  return maximum;
}

svgfilter::testing::Image LoadedDrawing::paint(std::int32_t width, std::int32_t height) {
  raster::BitmapRecord bitmap{};
  EXPECT_EQ(raster::describeBitmap(bitmap, sizeof bitmap, width, height, 24), kOk);
  EXPECT_EQ(raster::allocatePixels(bitmap, 1), kOk);
  raster::DeviceContext* context = raster::createDeviceContext(bitmap);
  raster::fillBitmap(bitmap, 0xFFFFFF);
  handle_.destination = vector::DeviceRect{0, 0, width, height};
  vector::finishDrawing(handle_, 0);
  vector::paintDrawing(*context, handle_, 1);
  raster::releaseDeviceContext(context);
  svgfilter::testing::Image image(width, height);
  for (int y = 0; y < height; ++y) {
    // The bitmap's rows run bottom up: with height 10, image row 0 is read from stored row 9. Rows
    // are stepped by bytesPerRow because they may be padded beyond three bytes a pixel. Each pixel
    // is stored as blue, green, red, hence the reversed indexes.
    const std::uint8_t* row = bitmap.pixels + std::size_t(height - 1 - y) * bitmap.bytesPerRow;
    for (int x = 0; x < width; ++x) image.at(x, y) = {row[3 * x + 2], row[3 * x + 1], row[3 * x]};
  }
  // The pixels can go only now, after the loop has copied them and the context drawing on them has
  // been released.
  raster::freePixels(bitmap);
  return image;
}

}  // namespace svgfilter::convert::testing

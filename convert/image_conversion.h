// The image element: a raster image placed between two corners, its pixels
// from the Base64 data of its href or from the file the href names.
#pragma once

#include <cstdint>

#include "convert/converter_state.h"
#include "convert/matrix.h"
#include "platform/vector_kernel/records.h"

namespace svgfilter::convert {

// x, y, width and height are the record's numbers as written (their units
// are not applied). Under a matrix without rotation or skew the corners
// (x, y) and (x + width, y + height) are mapped as they are (a mirroring
// matrix mirrors the image); otherwise the image fills the bounding box of
// its four mapped corners. A file that cannot be loaded, or that the
// external-image policy refuses, leaves the image out (kOk); data that the
// file layer cannot decode is the conversion's failure. kOk, the file
// layer's failure, kNoMemory, or the kernel's failure.
std::int32_t convertImage(ConverterState& state, std::int32_t element) noexcept;

// The two kernel corners of the rectangle (x, y, width, height) under the
// matrix, as described above.
struct ImageCorners {
  vector::KernelPoint topLeft;
  vector::KernelPoint bottomRight;
};
ImageCorners mapImageCorners(double x, double y, double width, double height, const Matrix& matrix) noexcept;

}  // namespace svgfilter::convert

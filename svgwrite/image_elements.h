// Raster image objects: embedded in the document as PNG data, or written as
// PNG files into a folder beside it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/vector_kernel/records.h"
#include "svgwrite/save_context.h"
#include "svgwrite/svg_writer.h"

namespace svgfilter::svgwrite {

// The image's rectangle in document coordinates.
struct DocumentRect {
  double x;
  double y;
  double width;
  double height;
};

// A `defs` block holding the image as Base64 PNG data under the id
// "Image00<n>" (n counts the save's embedded images from 1), then a nested
// `svg` at the image's rectangle that shows it through `use`. kOk, kNoMemory,
// or the file layer's failure to encode the PNG (nothing is written then).
std::int32_t writeEmbeddedImage(SaveContext& context, const vector::ImageRecord& image) noexcept;

// The image as a PNG file under a new temporary name, copied into the folder
// beside the output (with the image-folder option), and an `image` element
// that refers to the copy and describes the temporary file. kOk, kNoMemory,
// or the failure of a file step (nothing is written then).
std::int32_t writeImageFile(SaveContext& context, const vector::ImageRecord& image) noexcept;

// The parts of the image output.
void writeNestedSvg(SVGWriter& writer, const DocumentRect& rect, std::int32_t objectFlags) noexcept;
void writeUse(SVGWriter& writer, std::string_view id) noexcept;
// A `desc` element with the UTF-8 text as its content.
void writeDesc(SVGWriter& writer, std::string_view text) noexcept;

}  // namespace svgfilter::svgwrite

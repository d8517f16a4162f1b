/*
 * Writes a raster image in one of two forms. writeEmbeddedImage encodes the bitmap to PNG and then
 * Base64 in memory, defines it inside defs and shows it through a use in a nested svg;
 * writeImageFile saves a PNG file and writes an image element that refers to it. In both,
 * encoding, file work and string building come before the first tag, so an error code from them
 * means that no part of the element was written.
 */
#include "svgwrite/image_elements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <string>

#include "platform/file_layer/file_layer.h"
#include "platform/raster_kernel/memory.h"
#include "platform/win32/file_system.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "svgwrite/base64.h"
#include "svgwrite/output_paths.h"
#include "svgwrite/style_attributes.h"

namespace svgfilter::svgwrite {
namespace {

// The zeros belong to a fixed prefix and are not padding: number 1 gives "Image001" and number 10
// "Image0010".
constexpr std::string_view kImageIdPrefix = "Image00";
constexpr std::u16string_view kTemporaryPrefix = u"svg";
constexpr std::int32_t kPngBitsPerPixel = 24;

// Raster-kernel memory released at the end of a scope.
class RasterBuffer {
 public:
  RasterBuffer() = default;
  ~RasterBuffer() { raster::release(bytes_); }
  RasterBuffer(const RasterBuffer&) = delete;
  RasterBuffer& operator=(const RasterBuffer&) = delete;

  // Replaces the block by one of `size` bytes (contents not kept).
  bool resize(std::size_t size) noexcept {
    // The old block goes first, so after a failure the buffer is empty rather than unchanged, and
    // earlier pointers from data() are void either way.
    raster::release(bytes_);
    bytes_ = static_cast<std::uint8_t*>(raster::allocate(size));
    size_ = bytes_ == nullptr ? 0 : size;
    return bytes_ != nullptr;
  }
  std::uint8_t* data() const noexcept { return bytes_; }
  std::size_t size() const noexcept { return size_; }

 private:
  std::uint8_t* bytes_ = nullptr;
  std::size_t size_ = 0;
};

// The mapped corners may come in any order: (30, 40) and (10, 15) give x 10, y 15, width 20 and
// height 25.
DocumentRect rectOf(const SaveContext& context, const vector::ImageRecord& image) {
  const DocumentPoint a = mapPoint(context, image.corner1);
  const DocumentPoint b = mapPoint(context, image.corner2);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The bitmap as PNG in `png`, of `length` bytes. The buffer starts at three
// bytes per pixel and grows to the size the file layer asks for, since an
// image that does not compress needs more than its raw size.
std::int32_t encodePng(const raster::BitmapRecord& bitmap, RasterBuffer& png, std::size_t& length) {
  // Negative sizes count as 0. Two 31-bit sizes times 3 stay below 2^64, so the product cannot
  // wrap; the check below matters where size_t is narrower.
  const std::uint64_t raw = std::uint64_t(std::max(bitmap.width, 0)) * std::uint64_t(std::max(bitmap.height, 0)) * 3;
  if (raw > std::numeric_limits<std::size_t>::max()) return kNoMemory;
  std::size_t capacity = std::max<std::size_t>(static_cast<std::size_t>(raw), 1);
  for (;;) {
    if (!png.resize(capacity)) return kNoMemory;
    const std::int32_t result = filelayer::savePngMemory(png.data(), png.size(), length, bitmap, filelayer::kFormatPng);
    // Retries only when the reported length exceeds the capacity, so every round grows the buffer
    // and the loop ends. A 100 x 50 bitmap starts at 15000 bytes; a reported 15200 becomes the
    // next capacity.
    if (result != kBufferTooSmall || length <= capacity) return result;
    capacity = length;
  }
}

}  // namespace

std::int32_t writeEmbeddedImage(SaveContext& context, const vector::ImageRecord& image) noexcept {
  // Counted before anything can fail, so a failed image uses up its number and the next one gets a
  // fresh id.
  ++context.imageCounter;
  std::string id;
  RasterBuffer png;
  RasterBuffer base64;
  std::size_t pngLength = 0;
  try {
    id = std::string(kImageIdPrefix) + std::to_string(context.imageCounter);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  if (const std::int32_t encoded = encodePng(image.bitmap, png, pngLength); encoded != kOk) return encoded;
  if (!base64.resize(base64Length(pngLength))) return kNoMemory;
  // Only the first pngLength bytes are image data, as the PNG buffer may be larger. The Base64
  // buffer was sized exactly, so its size() serves as the text length below.
  encodeBase64({png.data(), pngLength}, reinterpret_cast<char*>(base64.data()));

  SVGWriter& writer = *context.writer;
  const DocumentRect rect = rectOf(context, image);
  writer.startTag("defs", TagForm::kContent);
  writer.startTag("image", TagForm::kAttributes);
  writer.attributeName("id");
  writer.quotedText(id);
  // Size only: position and visibility go on the nested svg around the use.
  writer.sizeAttributes(rect.width, rect.height);
  writer.attributeName("xlink:href");
  writer.writeRaw("\"data:image/png;base64,\r\n");
  writer.writeRaw({reinterpret_cast<const char*>(base64.data()), base64.size()});
  writer.writeRaw("\" ");
  // Ends the element without content, so no closeTag("image") follows.
  writer.writeRaw("/>");
  writer.closeTag("defs");
  writeNestedSvg(writer, rect, image.header.flags);
  writeUse(writer, id);
  writer.closeTag("svg");
  return kOk;
}

std::int32_t writeImageFile(SaveContext& context, const vector::ImageRecord& image) noexcept {
  SVGWriter& writer = *context.writer;
  try {
    std::u16string temporary;
    if (const std::int32_t created = win32::createTemporaryFile(kTemporaryPrefix, temporary); created != kOk) {
      return created;
    }
    // The temporary file is kept: the document's desc names it.
    if (const std::int32_t saved =
            filelayer::savePngFile(temporary.c_str(), image.bitmap, filelayer::kFormatPng, kPngBitsPerPixel);
        saved != kOk) {
      return saved;
    }
    // The href names the temporary file itself unless the writer has an image folder; then it
    // names the copy there, while desc keeps the temporary path.
    std::u16string reference = temporary;
    if (writer.imageFolder()) {
      const std::u16string folder = imageFolderFor(writer.path());
      if (const std::int32_t made = win32::createDirectory(folder); made != kOk) return made;
      std::u16string copy = folder + u'/';
      copy += fileNameOf(temporary);
      if (const std::int32_t copied = win32::copyFile(temporary, copy); copied != kOk) return copied;
      reference = relativeReference(copy);
    }
    const std::string referenceText = win32::utf16ToUtf8(reference);
    const std::string description = win32::utf16ToUtf8(temporary);

    const DocumentRect rect = rectOf(context, image);
    writer.startTag("image", TagForm::kAttributes);
    writer.positionAttributes(rect.x, rect.y);
    writer.sizeAttributes(rect.width, rect.height);
    writer.attributeName("xlink:href");
    writer.quotedText(referenceText);
    writeVisibility(writer, image.header.flags);
    writer.endStartTag();
    writeDesc(writer, description);
    writer.closeTag("image");
    return kOk;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

// Leaves the svg element open: the caller writes the content and then closeTag("svg").
void writeNestedSvg(SVGWriter& writer, const DocumentRect& rect, std::int32_t objectFlags) noexcept {
  writer.startTag("svg", TagForm::kAttributes);
  writer.attributeName("version");
  writer.quotedReal(1);
  writer.positionAttributes(rect.x, rect.y);
  writer.sizeAttributes(rect.width, rect.height);
  writeVisibility(writer, objectFlags);
  writer.endStartTag();
}

// The id is written raw between the quotes, so it must hold no character that needs escaping.
void writeUse(SVGWriter& writer, std::string_view id) noexcept {
  writer.emptyTagStart("use");
  writer.attributeName("xlink:href");
  writer.writeRaw("\"#");
  writer.writeRaw(id);
  writer.writeRaw("\" ");
  writer.emptyTagEnd();
}

// Unlike the id in writeUse, the text goes through escapedContent, since a file path may hold '&'.
void writeDesc(SVGWriter& writer, std::string_view text) noexcept {
  writer.startTag("desc", TagForm::kContent);
  writer.escapedContent(text);
  writer.closeTag("desc");
}

}  // namespace svgfilter::svgwrite

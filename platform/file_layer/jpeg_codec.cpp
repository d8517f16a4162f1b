#include "platform/file_layer/jpeg_codec.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "platform/file_layer/decoded_bitmap.h"
#include "platform/raster_kernel/bitmap.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::filelayer {
namespace {

// libjpeg reports fatal errors through error_exit, which must not return;
// it jumps back to the decoder, which then cleans up. Only plain data lives
// between the setjmp and the jumps, so no destructor is skipped.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
};

[[noreturn]] void escapeOnError(j_common_ptr decoder) {
  std::longjmp(reinterpret_cast<JpegError*>(decoder->err)->escape, 1);
}

void ignoreMessage(j_common_ptr) {}

// Decodes bottom-up into the prepared bitmap; returns kOk or the failure.
std::int32_t decodeRows(jpeg_decompress_struct& decoder, raster::BitmapRecord& bitmap) {
  const std::int32_t prepared = prepareDecodedBitmap(bitmap, decoder.image_width, decoder.image_height);
  if (prepared != kOk) return prepared;
  // JCS_EXT_BGR writes the bitmap's byte order directly; gray and YCbCr
  // images convert to it, CMYK ones do not and are refused.
  if (decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK) return kUnsupportedImage;
  decoder.out_color_space = JCS_EXT_BGR;
  jpeg_start_decompress(&decoder);
  while (decoder.output_scanline < decoder.output_height) {
    const auto storedRow = static_cast<std::size_t>(bitmap.height - 1) - decoder.output_scanline;
    JSAMPROW row = bitmap.pixels + storedRow * static_cast<std::size_t>(bitmap.bytesPerRow);
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_finish_decompress(&decoder);
  return kOk;
}

}  // namespace

bool looksLikeJpeg(const std::uint8_t* data, std::size_t byteCount) noexcept {
  return byteCount >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

std::int32_t decodeJpeg(const std::uint8_t* data, std::size_t byteCount, raster::BitmapRecord& bitmap) noexcept {
  jpeg_decompress_struct decoder{};
  JpegError error{};
  decoder.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = escapeOnError;
  error.manager.output_message = ignoreMessage;
  if (setjmp(error.escape) != 0) {
    jpeg_destroy_decompress(&decoder);
    raster::freePixels(bitmap);
    return kUnsupportedImage;
  }
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, data, static_cast<unsigned long>(byteCount));
  if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&decoder);
    return kUnsupportedImage;
  }
  const std::int32_t result = decodeRows(decoder, bitmap);
  jpeg_destroy_decompress(&decoder);
  if (result != kOk) raster::freePixels(bitmap);
  return result;
}

}  // namespace svgfilter::filelayer

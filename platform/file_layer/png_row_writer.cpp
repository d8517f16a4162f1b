/*
 * Encodes an 8-bit RGB image as a PNG straight to a file while its rows arrive. open creates the
 * file and writes the header, writeRow passes one row on to libpng, and finish writes the end of
 * the image and closes the file. They share one State, whose rowsLeft keeps that order: it stays 0
 * until the header is out, and finish refuses while it is above 0. libpng hands its output to
 * writeBytes.
 */
#include "platform/file_layer/png_row_writer.h"

#include <png.h>

#include <csetjmp>
#include <new>
#include <utility>

#include "platform/raster_kernel/files.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::filelayer {

// libpng reports failures by jumping back to the call that is running;
// only plain data lives between each setjmp and those jumps.
struct PngRowWriter::State {
  png_structp png = nullptr;
  png_infop info = nullptr;
  // -1 stands for no open file; closeFile ignores it.
  std::int32_t file = -1;
  // Disk failures and libpng's own failures reach open by the same jump; this flag tells them
  // apart.
  bool writeFailed = false;
  std::int32_t rowsLeft = 0;
};

namespace {

void writeBytes(png_structp png, png_bytep bytes, png_size_t count) {
  auto* state = static_cast<PngRowWriter::State*>(png_get_io_ptr(png));
  while (count > 0) {
    // writeFile takes a signed 32-bit count, so larger blocks are split: 2^30 + 5 bytes go out as
    // 2^30 and then 5.
    const auto chunk = static_cast<std::int32_t>(count > 1u << 30 ? 1u << 30 : count);
    if (raster::writeFile(state->file, bytes, chunk) != chunk) {
      state->writeFailed = true;
      png_error(png, "write failed");
    }
    bytes += chunk;
    count -= static_cast<png_size_t>(chunk);
  }
}

void flushNothing(png_structp) {}

// libpng requires that an error handler does not return, hence the jump.
[[noreturn]] void escape(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

}  // namespace

PngRowWriter::~PngRowWriter() {
  // After finish both png and file are already cleared, so the two calls below do nothing;
  // otherwise they clean up an abandoned image.
  if (state_ == nullptr) return;
  png_destroy_write_struct(&state_->png, &state_->info);
  raster::closeFile(state_->file);
  delete state_;
}

std::int32_t PngRowWriter::open(const char16_t* path, std::int32_t width, std::int32_t height) noexcept {
  // A State left by an earlier open, even a failed one, also gives kMissing.
  if (state_ != nullptr || width <= 0 || height <= 0) return kMissing;
  state_ = new (std::nothrow) State;
  if (state_ == nullptr) return kNoMemory;
  state_->file = raster::openFile(path, raster::FileMode::kWriteCreate);
  if (state_->file < 0) return kOpenFailed;
  state_->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, escape, ignoreWarning);
  if (state_->png == nullptr) return kNoMemory;
  state_->info = png_create_info_struct(state_->png);
  if (state_->info == nullptr) return kNoMemory;
  if (setjmp(png_jmpbuf(state_->png)) != 0) return state_->writeFailed ? kWriteError : kNoMemory;
  png_set_write_fn(state_->png, state_, writeBytes, flushNothing);
  png_set_IHDR(state_->png, state_->info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(state_->png, state_->info);
  png_set_bgr(state_->png);
  state_->rowsLeft = height;
  return kOk;
}

std::int32_t PngRowWriter::writeRow(const std::uint8_t* pixels) noexcept {
  if (state_ == nullptr || state_->png == nullptr || state_->rowsLeft <= 0) return kWriteError;
  // Renews the jump target, because the one set by open ended with that call.
  if (setjmp(png_jmpbuf(state_->png)) != 0) return kWriteError;
  png_write_row(state_->png, pixels);
  --state_->rowsLeft;
  return kOk;
}

std::int32_t PngRowWriter::finish() noexcept {
  if (state_ == nullptr || state_->png == nullptr || state_->rowsLeft != 0) return kWriteError;
  if (setjmp(png_jmpbuf(state_->png)) != 0) return kWriteError;
  png_write_end(state_->png, nullptr);
  png_destroy_write_struct(&state_->png, &state_->info);
  raster::closeFile(std::exchange(state_->file, -1));
  return kOk;
}

}  // namespace svgfilter::filelayer

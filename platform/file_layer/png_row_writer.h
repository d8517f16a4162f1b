// A PNG file written row by row, top row first, so that an image can be
// saved as it is produced without a second copy of it in memory.
#pragma once

#include <cstdint>

namespace svgfilter::filelayer {

class PngRowWriter {
 public:
  PngRowWriter() noexcept = default;
  ~PngRowWriter();
  PngRowWriter(const PngRowWriter&) = delete;
  PngRowWriter& operator=(const PngRowWriter&) = delete;

  // Creates (or replaces) the file for a 24-bit image of that size. kOk,
  // kOpenFailed, kMissing for a size that is not positive, kNoMemory.
  std::int32_t open(const char16_t* path, std::int32_t width, std::int32_t height) noexcept;
  // Appends one row of width blue-green-red pixels. kOk or kWriteError.
  std::int32_t writeRow(const std::uint8_t* pixels) noexcept;
  // Ends the image (every row must have been written) and closes the file.
  // kOk or kWriteError.
  std::int32_t finish() noexcept;

  // The encoder's state; opaque outside the writer's own file.
  struct State;

 private:
  State* state_ = nullptr;
};

}  // namespace svgfilter::filelayer

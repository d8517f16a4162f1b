// svgfilter convert FILE... -o OUT [--image-files]: each file loaded into a
// drawing of the tool's own (fltLoad mode 1) and saved with fltSave. Images
// are embedded by default; with --image-files they are written as PNG files
// into a folder beside the output. With several files OUT is a folder that
// receives NAME.svg for each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vector_kernel/vector_handle.h"

namespace svgfilter::tool {

// The save formats the tool asks fltSave for.
inline constexpr std::int32_t kEmbeddedImagesFormat = 289;
inline constexpr std::int32_t kImageFilesFormat = 0;

struct ConvertOptions {
  std::vector<std::string> files;
  std::string output;
  bool imageFiles = false;
};

// A drawing created as the toolkit's loader creates one, for a load in
// mode 1 to fill and a save to write; released with the object.
class HostDrawing {
 public:
  HostDrawing() noexcept;
  ~HostDrawing();
  HostDrawing(const HostDrawing&) = delete;
  HostDrawing& operator=(const HostDrawing&) = delete;

  // fltLoad in mode 1 into this drawing; kNoMemory when it could not be
  // created.
  std::int32_t load(const std::string& file);
  // fltSave of this drawing.
  std::int32_t save(const std::string& file, std::int32_t saveFormat);
  // The kernel's drawing, or null when it could not be created.
  vector::VectorHandle* kernel() const noexcept { return drawing_; }

 private:
  vector::VectorHandle* drawing_ = nullptr;
};

// Loads `input` and saves it as `output`; the first failure of either.
std::int32_t convertFile(const std::string& input, const std::string& output, std::int32_t saveFormat);

int runConvertCommand(const ConvertOptions& options);

}  // namespace svgfilter::tool

/*
 * Converts a batch of drawing files to .svg by loading each into a drawing and saving it again
 * through the filter's own fltLoad and fltSave. The command picks the save format and hands
 * runOverFiles a callback, which converts one input to one output. Failures travel back as result
 * codes.
 */
#include "tools/svgfilter/convert_command.h"

#include "platform/raster_kernel/memory.h"
#include "platform/win32/string16.h"
#include "svgfilter/filter.h"
#include "svgfilter/result_codes.h"
#include "tools/svgfilter/file_batch.h"
#include "tools/svgfilter/host_requests.h"

namespace svgfilter::tool {
namespace {

// The save mode of fltSave: a vector drawing.
constexpr std::int32_t kSaveVectorDrawing = 1;

::VectorHandle* hostHandle(vector::VectorHandle* drawing) { return reinterpret_cast<::VectorHandle*>(drawing); }

}  // namespace

// A failed allocation or initialization cannot be reported from here, so it leaves no drawing, and
// load and save then return kNoMemory.
HostDrawing::HostDrawing() noexcept {
  auto* drawing = static_cast<vector::VectorHandle*>(raster::allocate(sizeof(vector::VectorHandle)));
  if (drawing != nullptr && vector::initDrawing(*drawing) == kOk) {
    drawing_ = drawing;
  } else {
    raster::release(drawing);
  }
}

HostDrawing::~HostDrawing() {
  if (drawing_ == nullptr) return;
  // The drawing's contents go first, because they are reached through the block released next.
  vector::releaseDrawing(*drawing_);
  raster::release(drawing_);
}

std::int32_t HostDrawing::load(const std::string& file) {
  if (drawing_ == nullptr) return kNoMemory;
  const std::u16string path = win32::utf8ToUtf16(file);
  LoadRequest request = loadRequestFor(path, 1);
  request.drawing = hostHandle(drawing_);
  return fltLoad(&request);
}

std::int32_t HostDrawing::save(const std::string& file, std::int32_t saveFormat) {
  if (drawing_ == nullptr) return kNoMemory;
  // The request only points into this string, so it must live until fltSave returns.
  const std::u16string path = win32::utf8ToUtf16(file);
  SaveRequest request{};
  request.fileName = path.c_str();
  request.saveFormat = saveFormat;
  request.mode = kSaveVectorDrawing;
  request.drawing = hostHandle(drawing_);
  return fltSave(&request);
}

std::int32_t convertFile(const std::string& input, const std::string& output, std::int32_t saveFormat) {
  // A fresh drawing for each file keeps one input's content out of the next output. If loading
  // fails, nothing is saved and the load's code is returned.
  HostDrawing drawing;
  const std::int32_t loaded = drawing.load(input);
  return loaded == kOk ? drawing.save(output, saveFormat) : loaded;
}

int runConvertCommand(const ConvertOptions& options) {
  const std::int32_t saveFormat = options.imageFiles ? kImageFilesFormat : kEmbeddedImagesFormat;
  return runOverFiles(options.files, options.output, ".svg",
                      [saveFormat](const std::string& input, const std::string& output) {
                        return convertFile(input, output, saveFormat);
                      });
}

}  // namespace svgfilter::tool

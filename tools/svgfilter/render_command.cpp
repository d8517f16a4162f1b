/*
 * Renders in two passes over the same file: fltInfo fixes the pixel size and leaves a prepared
 * drawing in the load state, then fltLoad draws from that state. The PNG is opened between the
 * two, because its size is known only after the first. Rows go to the PNG through writeRow, so no
 * whole image is kept here.
 */
#include "tools/svgfilter/render_command.h"

#include "platform/file_layer/png_row_writer.h"
#include "platform/raster_kernel/bitmap.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "tools/svgfilter/file_batch.h"
#include "tools/svgfilter/host_requests.h"
#include "tools/svgfilter/info_command.h"

namespace svgfilter::tool {
namespace {

// The row callback's state: the PNG the rows go to, and its first failure.
struct RowSink {
  filelayer::PngRowWriter png;
  std::int32_t failure = kOk;
};

int32_t SVGFILTER_CALL writeRow(void*, HostBitmap*, uint8_t* row, int32_t, int32_t, int32_t, void* userData) {
  auto& sink = *static_cast<RowSink*>(userData);
  // The writer's result is also the callback's return value, which tells fltLoad how the row went.
  sink.failure = sink.png.writeRow(row);
  return sink.failure;
}

// A side left open is as large as a bitmap may be, so that fitting the
// drawing into the other side decides the size.
std::int32_t sideOrUnbounded(std::int32_t side, std::int32_t other) {
  // For width 800 and height 0 the width stays 800 and the height becomes kMaxBitmapSide. With
  // both at 0 both stay 0, and the natural size is asked for.
  return side > 0 || other <= 0 ? side : raster::kMaxBitmapSide;
}

}  // namespace

std::int32_t renderFile(const std::string& file, const std::string& png, std::int32_t width, std::int32_t height) {
  LoadState state{};
  const InfoAnswer info = requestInfo(file, sideOrUnbounded(width, height), sideOrUnbounded(height, width),
                                      chosenSizing(-1, width, height), &state);
  if (info.result != kOk) return info.result;
  RowSink sink;
  const std::u16string output = win32::utf8ToUtf16(png);
  std::int32_t result = sink.png.open(output.c_str(), info.format.width, info.format.height);
  if (result == kOk) {
    const std::u16string path = win32::utf8ToUtf16(file);
    LoadRequest request = loadRequestFor(path, 0);
    HostBitmap bitmap{};
    request.bitmap = &bitmap;
    request.rowCallback = writeRow;
    // The sink travels as user data, so it has to stay in place until fltLoad returns.
    request.userData = &sink;
    request.renderWidth = info.format.width;
    request.renderHeight = info.format.height;
    request.loadState = &state;
    result = fltLoad(&request);
    // The PNG is finished only after a complete load; a failed load keeps its own code as the
    // result.
    if (result == kOk) result = sink.png.finish();
  }
  // Reached also when the PNG could not be opened or the load failed, so the prepared drawing is
  // freed on those paths too.
  fltFreeData(state.preparedDrawing, 0);
  return result;
}

int runRenderCommand(const RenderOptions& options) {
  return runOverFiles(options.files, options.output, ".png", [&](const std::string& file, const std::string& png) {
    return renderFile(file, png, options.width, options.height);
  });
}

}  // namespace svgfilter::tool

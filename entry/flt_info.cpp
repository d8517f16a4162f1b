/*
 * Tells the host a file's format and pixel size, loading the whole document to do so. fltInfo
 * checks the signature, loads into a prepared drawing and lets describe fill the format record. On
 * success the prepared drawing passes to the host through loadState, where fltLoad finds it and
 * need not read the file again; on failure, or without a loadState, it is released here.
 */
#include <limits>

#include "convert/load_document.h"
#include "entry/drawing_lifetime.h"
#include "entry/host_drawing.h"
#include "entry/svg_signature.h"
#include "platform/raster_kernel/bitmap.h"
#include "platform/raster_kernel/files.h"
#include "platform/vector_kernel/drawing.h"
#include "svgfilter/filter.h"
#include "svgfilter/result_codes.h"

namespace {

using namespace svgfilter;

constexpr std::int32_t kSvgFormat = 247;
constexpr std::int32_t kDefaultWidth = 640;
constexpr std::int32_t kDefaultHeight = 480;
constexpr std::int32_t kSizeAsGiven = 1;
constexpr std::int32_t kBitsPerPixel = 24;

// The size of the rows of a 24-bit image, or -1 when it does not fit the
// record's 32-bit field.
std::int32_t imageSizeOf(std::int32_t width, std::int32_t height) {
  // Widened to 64 bits before multiplying: 30,000 by 30,000 pixels take rows of 90,000 bytes,
  // 2,700,000,000 in all, more than the field's 2,147,483,647.
  const std::int64_t size = std::int64_t{raster::bytesPerRowFor(width, kBitsPerPixel)} * height;
  return size > std::numeric_limits<std::int32_t>::max() ? -1 : static_cast<std::int32_t>(size);
}

std::int32_t describe(InfoRequest& request, PreparedDrawing& prepared) {
  std::int32_t width = request.width > 0 ? request.width : kDefaultWidth;
  std::int32_t height = request.height > 0 ? request.height : kDefaultHeight;
  // Mode 1 keeps the requested or default size; other modes ask the kernel, which works from the
  // drawing, so the document must be loaded before this.
  if (request.sizingMode != kSizeAsGiven) {
    const std::int32_t sized =
        vector::computeSize(*entry::kernelHandle(prepared.drawing), request.sizingMode, width, height);
    if (sized != kOk) return sized;
  }
  // Checked before the first write, so a size that does not fit leaves the host's record
  // untouched.
  const std::int32_t imageSize = imageSizeOf(width, height);
  if (imageSize < 0) return kNoMemory;
  FormatInfo& info = *request.formatInfo;
  info.format = kSvgFormat;
  info.width = width;
  info.height = height;
  info.bitsPerPixel = kBitsPerPixel;
  info.imageSize = imageSize;
  info.field100 = 1;
  info.field104 = 1;
  info.field116 = request.field768;
  info.field120 = request.field772;
  return kOk;
}

}  // namespace

extern "C" int32_t SVGFILTER_CALL fltInfo(InfoRequest* request) {
  if (request == nullptr || request->formatInfo == nullptr) return kMissing;
  // isSvgFile tests at the current position, hence the rewind. It leaves the file at the
  // declaration, behind a byte-order mark if there is one, and loadDocument reads on from there.
  raster::seekFile(request->file, 0, raster::kSeekStart);
  std::int32_t result = entry::isSvgFile(request->file);
  if (result != kOk) return result;
  PreparedDrawing* prepared = entry::createPreparedDrawing(request->drawing);
  if (prepared == nullptr) return kNoMemory;
  result = convert::loadDocument(request->file, *entry::kernelHandle(prepared->drawing));
  if (result == kOk) result = describe(*request, *prepared);
  if (result == kOk && request->loadState != nullptr) {
    request->loadState->preparedDrawing = prepared;
  } else {
    entry::releasePreparedDrawing(prepared);
  }
  return result;
}

/*
 * Plays the host's side of the filter calls: requestInfo opens a file, asks fltInfo about it and
 * closes it again, while loadRequestFor prepares a request that the caller completes and passes to
 * fltLoad.
 */
#include "tools/svgfilter/host_requests.h"

#include "platform/raster_kernel/files.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::tool {

InfoAnswer requestInfo(const std::string& file, std::int32_t width, std::int32_t height, std::int32_t sizingMode,
                       LoadState* state) {
  InfoAnswer answer;
  const std::u16string path = win32::utf8ToUtf16(file);
  const std::int32_t number = raster::openFile(path.c_str(), raster::FileMode::kReadOnly);
  // Negative numbers mean the open failed; there is nothing to close yet.
  if (number < 0) {
    answer.result = kOpenFailed;
    return answer;
  }
  InfoRequest request{};
  request.file = number;
  request.formatInfo = &answer.format;
  request.loadState = state;
  request.width = width;
  request.height = height;
  request.sizingMode = sizingMode;
  answer.result = fltInfo(&request);
  // Closed whatever fltInfo returned, since the number belongs to this function.
  raster::closeFile(number);
  return answer;
}

LoadRequest loadRequestFor(const std::u16string& path, std::int32_t mode) {
  LoadRequest request{};
  request.fileName = path.c_str();
  request.mode = mode;
  return request;
}

}  // namespace svgfilter::tool

/*
 * Asks fltInfo about one file and prints the answer, after settling which sizing mode to request.
 * The sizing choice is shared with the render command.
 */
#include "tools/svgfilter/info_command.h"

#include <cstdio>

#include "svgfilter/result_codes.h"
#include "tools/svgfilter/host_requests.h"
#include "tools/svgfilter/report.h"

namespace svgfilter::tool {

std::int32_t chosenSizing(std::int32_t sizingMode, std::int32_t width, std::int32_t height) {
  if (sizingMode >= 0) return sizingMode;
  // One positive side is enough for fitting: (-1, 300, 0) gives kSizingFit, (-1, 0, 0) gives
  // kSizingNatural, and a mode of 0 or more was returned above.
  return width > 0 || height > 0 ? kSizingFit : kSizingNatural;
}

int runInfoCommand(const InfoOptions& options) {
  const InfoAnswer answer = requestInfo(options.file, options.width, options.height,
                                        chosenSizing(options.sizingMode, options.width, options.height), nullptr);
  if (answer.result != kOk) return reportFailure(answer.result, options.file);
  std::printf("format: %d\nwidth: %d\nheight: %d\nbitsPerPixel: %d\nimageSize: %d\n", answer.format.format,
              answer.format.width, answer.format.height, answer.format.bitsPerPixel, answer.format.imageSize);
  return kExitSuccess;
}

}  // namespace svgfilter::tool

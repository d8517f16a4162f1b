/*
 * Creates an empty drawing in kernel memory, has fltLoad fill it and prints it as JSON on standard
 * output. The drawing belongs to this command, which releases its contents first and the memory
 * that holds it afterwards.
 */
#include "tools/svgfilter/dump_command.h"

#include <cstdio>

#include "platform/raster_kernel/memory.h"
#include "platform/vector_kernel/vector_handle.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "tools/svgfilter/drawing_json.h"
#include "tools/svgfilter/host_requests.h"
#include "tools/svgfilter/report.h"

namespace svgfilter::tool {

int runDumpCommand(const std::string& file) {
  // The host creates the drawing that a load in mode 1 fills.
  auto* drawing = static_cast<vector::VectorHandle*>(raster::allocate(sizeof(vector::VectorHandle)));
  if (drawing == nullptr || vector::initDrawing(*drawing) != kOk) {
    raster::release(drawing);
    return reportFailure(kNoMemory, file);
  }
  const std::u16string path = win32::utf8ToUtf16(file);
  // The request points into path, so path has to outlive the fltLoad call.
  LoadRequest request = loadRequestFor(path, 1);
  request.drawing = reinterpret_cast<::VectorHandle*>(drawing);
  const std::int32_t result = fltLoad(&request);
  // Printed before the result is checked, so a failed load also yields JSON, with its code under
  // "result".
  std::puts(describeDrawing(*drawing, result).dump(2).c_str());
  vector::releaseDrawing(*drawing);
  raster::release(drawing);
  return result == kOk ? kExitSuccess : reportFailure(result, file);
}

}  // namespace svgfilter::tool

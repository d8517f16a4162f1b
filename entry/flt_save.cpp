#include "entry/host_drawing.h"
#include "svgfilter/filter.h"
#include "svgfilter/result_codes.h"
#include "svgwrite/save_driver.h"

namespace {

constexpr std::int32_t kSaveVectorDrawing = 1;

}  // namespace

extern "C" int32_t SVGFILTER_CALL fltSave(SaveRequest* request) {
  using namespace svgfilter;
  if (request == nullptr) return kMissing;
  // The record is packed: its fields are read by value, never bound to
  // references.
  const std::int32_t mode = request->mode;
  if (mode != kSaveVectorDrawing) return kNotSvg;
  ::VectorHandle* drawing = request->drawing;
  if (drawing == nullptr) return kMissing;
  return svgwrite::saveDocument(*entry::kernelHandle(drawing), request->fileName, request->saveFormat);
}

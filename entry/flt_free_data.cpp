/*
 * Lets the host give back a prepared drawing: flag 0 releases it, another flag leaves it alone,
 * and both return kOk.
 */
#include "entry/drawing_lifetime.h"
#include "svgfilter/filter.h"
#include "svgfilter/result_codes.h"

namespace {

constexpr int32_t kReleaseFlag = 0;

}  // namespace

extern "C" int32_t SVGFILTER_CALL fltFreeData(PreparedDrawing* prepared, int32_t flag) {
  if (flag == kReleaseFlag) svgfilter::entry::releasePreparedDrawing(prepared);
  return svgfilter::kOk;
}

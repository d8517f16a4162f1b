/*
 * Pairs the tokens of a coordinate list into points gathered in a local array. That array moves
 * into the caller's list at the end or at a bad number; the other failures return without touching
 * the old points.
 */
#include "svgread/point_list.h"

#include <utility>

#include "svgfilter/result_codes.h"
#include "svgread/length.h"
#include "svgread/number.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {

std::int32_t parsePoints(std::string_view text, SvgPointList& list) noexcept {
  if (!checkListCommas(text)) return kBadPointList;
  GrowArray<SvgPoint> points{SvgPointList::kInitialPoints, SvgPointList::kGrowthPoints};
  TokenCursor tokens(text, kListSeparators);
  bool haveX = false;
  double x = 0.0;
  for (std::string_view token; tokens.next(token);) {
    if (checkNumber(token) != kOk) {
      // From "1 2 3 1e2" the list receives (1, 2), and the pending 3 is dropped.
      list.points = std::move(points);
      return kBadValue;
    }
    const double value = toNumber(token);
    if (!haveX) {
      x = value;
    } else if (points.append({x, value}) != kOk) {
      return kNoMemory;
    }
    haveX = !haveX;
  }
  if (haveX) return kOddPointList;
  list.points = std::move(points);
  return kOk;
}

}  // namespace svgfilter::svgread

#include "svgwrite/save_context.h"

#include <algorithm>

namespace svgfilter::svgwrite {

double saveScale(const vector::KernelPoint& minPoint, const vector::KernelPoint& maxPoint) noexcept {
  const double largest = std::max(maxPoint.x - minPoint.x, maxPoint.y - minPoint.y);
  // Written so that a size of 0 (or NaN) falls to 1 rather than dividing.
  return largest > kLargestSide ? kLargestSide / largest : 1.0;
}

DocumentPoint mapPoint(const SaveContext& context, const vector::KernelPoint& point) noexcept {
  const double x = context.minPoint.x < 0 ? point.x - context.minPoint.x : point.x;
  const double y = context.maxPoint.y - point.y;
  return {x * context.scale, y * context.scale};
}

}  // namespace svgfilter::svgwrite

/*
 * Turns the sizes and view boxes of svg elements into the numbers and matrices the conversion
 * works with. For the root, rootViewport settles one view box and derives the percentage bases,
 * the extents and the frame flag from it; appendRootFrame then draws a figure around such a box
 * through the caller's builder. For a nested svg, viewportMatrix composes the whole mapping by
 * itself. The functions share no state.
 */
#include "convert/viewport.h"

#include <algorithm>
#include <array>

#include "convert/lengths.h"
#include "convert/poly_draw_builder.h"
#include "svgread/keywords.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

using svgread::SvgLength;
using svgread::SvgLengthUnit;

// Units whose size is fixed on the screen (SvgLengthUnit order): these are
// converted before they stand in for the view box; font-relative ones and
// plain numbers are taken as written.
constexpr std::array<bool, 9> kAbsoluteUnits = {true, false, false, false, true, true, true, true, false};
// Ties the table's length to the enumeration: isAbsolute indexes it by unit, so a unit inserted
// before kUser stops the build until the table follows.
static_assert(kAbsoluteUnits.size() == std::size_t(SvgLengthUnit::kUser) + 1);

bool isAbsolute(const SvgLength& length) noexcept {
  const auto unit = static_cast<std::size_t>(length.unit);
  return length.isPercent == 0 && unit < kAbsoluteUnits.size() && kAbsoluteUnits[unit];
}

// The number a root width or height contributes to the view box.
double viewBoxSide(SvgLength side, LengthAxis axis) noexcept {
  // side is a copy, so the conversion leaves the attribute as written, which rootWidth and
  // rootHeight still rely on.
  if (isAbsolute(side)) toPixels(side, axis, LengthMode::kDirectional, 0, 0, 0);
  return side.value;
}

// Fraction of the spare room left before the content: min 0, mid ½, max 1,
// for the alignment index 1 + 3 y + x of kAlignKeywords.
double alignmentShare(std::int32_t position) noexcept { return position * 0.5; }

}  // namespace

RootViewport rootViewport(const RootAttributes& root) noexcept {
  RootViewport result;
  result.viewBox = root.viewBox;
  // Each side is filled in separately: a view box 0 wide and 50 high under width 200 becomes 200
  // by 50. A percentage leaves the side at 0, and hasFrame then stays false.
  if (result.viewBox.width == 0 && root.width.isPercent == 0) {
    result.viewBox.width = viewBoxSide(root.width, LengthAxis::kHorizontal);
  }
  if (result.viewBox.height == 0 && root.height.isPercent == 0) {
    result.viewBox.height = viewBoxSide(root.height, LengthAxis::kVertical);
  }
  const svgread::SvgViewBox& box = result.viewBox;
  result.viewportWidth = truncateToInt32(box.width);
  result.viewportHeight = truncateToInt32(box.height);
  result.rootX = truncateToInt32(root.x.value);
  result.rootY = truncateToInt32(root.y.value);
  result.rootWidth = truncateToInt32(root.width.value);
  result.rootHeight = truncateToInt32(root.height.value);
  result.setsExtents = box.minX != 0 || box.minY != 0 || box.width != 0 || box.height != 0;
  if (result.setsExtents) {
    // The y axis is flipped, so top and bottom trade places: the box 0 10 100 50 gives minimum (0,
    // -60) and maximum (100, -10).
    result.extentsMinimum = {box.minX, -(box.minY + box.height), 0, 0};
    result.extentsMaximum = {box.minX + box.width, -box.minY, 0, 0};
  }
  result.hasFrame = box.width != 0 && box.height != 0;
  return result;
}

std::int32_t appendRootFrame(PolyDrawBuilder& builder, const svgread::SvgViewBox& box) noexcept {
  const double left = box.minX;
  const double top = box.minY;
  const double right = box.minX + box.width + 1;
  const double bottom = box.minY + box.height + 1;
  // Room for all five points, one move, three lines and the closing line, is reserved first, so
  // running out of memory adds no part of the figure.
  if (builder.grow(5) != kOk) return kNoMemory;
  builder.moveTo({left, top});
  builder.lineTo({right, top});
  builder.lineTo({right, bottom});
  builder.lineTo({left, bottom});
  return builder.closeLineTo({left, top});
}

Matrix viewportMatrix(const ViewportRect& viewport, const svgread::SvgViewBox& viewBox,
                      const svgread::SvgAspectRatio& aspectRatio) noexcept {
  const Matrix place = Matrix::translation(viewport.x, viewport.y);
  // The negated test also catches a NaN side, and no division below meets a zero divisor.
  if (!(viewBox.width > 0 && viewBox.height > 0)) return place;
  double sx = viewport.width / viewBox.width;
  double sy = viewport.height / viewBox.height;
  double tx = 0;
  double ty = 0;
  if (aspectRatio.align != svgread::kAlignNone) {
    const double scale = aspectRatio.meetOrSlice == svgread::kSlice ? std::max(sx, sy) : std::min(sx, sy);
    sx = sy = scale;
    // The clamped index splits into a column and a row: align 6 gives index 5, so x is 2 (max) and
    // y is 1 (mid).
    const std::int32_t index = std::clamp(aspectRatio.align, 1, 9) - 1;
    // With slice the spare room can be negative: a 10 by 10 box in a 100 by 50 viewport scales by
    // 10, leaving 50 - 100 = -50 vertically, and mid shifts by -25 so that both edges overflow
    // equally.
    tx = alignmentShare(index % 3) * (viewport.width - viewBox.width * scale);
    ty = alignmentShare(index / 3) * (viewport.height - viewBox.height * scale);
  }
  // The rightmost factor acts first: the box's corner moves to the origin, then come scale,
  // alignment and placement. The alignment shift is in viewport units, so it must stay outside the
  // scaling.
  return place * Matrix::translation(tx, ty) * Matrix::scaling(sx, sy) *
         Matrix::translation(-viewBox.minX, -viewBox.minY);
}

}  // namespace svgfilter::convert

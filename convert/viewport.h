// The geometry of svg elements. The outermost svg sets the drawing's
// extents from its view box and adds an invisible frame; user units are
// kernel units, so the root maps nothing. A nested svg maps its content into
// its own viewport through the entries' matrices (SVG 1.1, 7.7 and 7.8).
#pragma once

#include <cstdint>

#include "convert/matrix.h"
#include "platform/vector_kernel/records.h"
#include "svgread/values.h"

namespace svgfilter::convert {

class PolyDrawBuilder;

// The root svg's x, y, width, height and viewBox as its record holds them.
struct RootAttributes {
  svgread::SvgLength x;
  svgread::SvgLength y;
  svgread::SvgLength width;
  svgread::SvgLength height;
  svgread::SvgViewBox viewBox;
};

struct RootViewport {
  // The view box the root stands for: its own, or, where its width or
  // height is 0 (none given), the root's width or height unless that is a
  // percentage. A width or height in in, pc, pt, cm or mm is converted to
  // pixels first; em, ex, px and user units stand as written.
  svgread::SvgViewBox viewBox;
  // Viewport numbers that percentages refer to: the view box's width and
  // height, truncated.
  std::int32_t viewportWidth = 0;
  std::int32_t viewportHeight = 0;
  // The attributes' numbers as written, truncated.
  std::int32_t rootX = 0, rootY = 0, rootWidth = 0, rootHeight = 0;
  // Set when any view-box number is not 0: the drawing's extents are then
  // (min-x, −(min-y + height)) to (min-x + width, −min-y).
  bool setsExtents = false;
  vector::KernelPoint extentsMinimum{};
  vector::KernelPoint extentsMaximum{};
  // Set when the view box has a width and a height: the frame object is
  // then added (appendRootFrame).
  bool hasFrame = false;
};
RootViewport rootViewport(const RootAttributes& root) noexcept;

// The invisible frame: a closed figure from the view box's origin to one
// unit past its far corner, (min-x, min-y), (min-x + w + 1, min-y),
// (min-x + w + 1, min-y + h + 1), (min-x, min-y + h + 1) and back (types
// 6 2 2 2 3), in document coordinates through the builder's matrix. kOk or
// kNoMemory.
std::int32_t appendRootFrame(PolyDrawBuilder& builder, const svgread::SvgViewBox& viewBox) noexcept;

// A nested svg's viewport in its parent's user units.
struct ViewportRect {
  double x = 0, y = 0, width = 0, height = 0;
};

// The matrix from a nested svg's user units to its parent's:
// translate(x, y), then, with a view box (width and height above 0), the
// view box fitted into the viewport as preserveAspectRatio says (none:
// stretched on each axis; meet: the smaller scale, slice: the larger, then
// aligned at min, mid or max on each axis). Clipping to the viewport is the
// caller's business; a viewport without area collapses the content to a
// point (SVG disables rendering then).
Matrix viewportMatrix(const ViewportRect& viewport, const svgread::SvgViewBox& viewBox,
                      const svgread::SvgAspectRatio& aspectRatio) noexcept;

}  // namespace svgfilter::convert

// Building drawings through the kernel's API in tests, and painting them
// into an image.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/vector_kernel/drawing.h"
#include "platform/vector_kernel/records.h"
#include "tests/support/image.h"

namespace svgfilter::vector::testing {

using svgfilter::testing::Image;
using svgfilter::testing::Rgb;

inline constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00,
                               kBlue = 0xFF0000;

PenRecord pen(std::int32_t style, std::int32_t width, std::uint32_t colour);
BrushRecord brush(std::int32_t style, std::uint32_t colour, std::int32_t hatch = 0);
inline PenRecord noPen() { return pen(kNullPen, 1, 0); }
inline BrushRecord noBrush() { return brush(kHollowBrush, 0); }
KernelPoint point(double x, double y);

// Records with defaults applied; points in kernel coordinates.
RectangleRecord rectangle(double x1, double y1, double x2, double y2, const PenRecord& p, const BrushRecord& b);
LineRecord line(double x1, double y1, double x2, double y2, const PenRecord& p);
CircleRecord circle(double cx, double cy, double r, const PenRecord& p, const BrushRecord& b);
EllipseRecord ellipse(double cx, double cy, double rx, double ry, const PenRecord& p, const BrushRecord& b);
TextRecord text(const char16_t* characters, double x, double y, double size, const BrushRecord& b);
GroupInstanceRecord instance(const GroupId& group);

// A poly-draw path built point by point; the record points into it.
class PolyDraw {
 public:
  PolyDraw(const PenRecord& p, const BrushRecord& b);
  PolyDraw& moveTo(double x, double y) { return add(x, y, kMoveToType); }
  PolyDraw& lineTo(double x, double y) { return add(x, y, kLineToType); }
  PolyDraw& bezierTo(double x1, double y1, double x2, double y2, double x3, double y3);
  PolyDraw& close();
  PolyDraw& flags(std::int32_t value);
  const PolyDrawRecord& record();

 private:
  PolyDraw& add(double x, double y, std::uint8_t type);
  std::vector<KernelPoint> points_;
  std::vector<std::uint8_t> types_;
  PolyDrawRecord record_{};
};

// Points of a polygon or polyline record.
std::vector<KernelPoint> points(std::initializer_list<std::pair<double, double>> list);

class DrawingTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Adds at top level (or into `group`) and returns the object id.
  std::int32_t add(std::int32_t kind, const void* record);
  std::int32_t addTo(const GroupId& group, std::int32_t kind, const void* record);
  GroupId group();
  void setExtents(double x1, double y1, double x2, double y2);
  void setCombineMode(std::int32_t mode);

  // Paints the drawing into a white bitmap of that size.
  Image paint(std::int32_t width, std::int32_t height);

  VectorHandle handle_{};
};

}  // namespace svgfilter::vector::testing

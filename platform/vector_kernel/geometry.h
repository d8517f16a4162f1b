// Geometry shared by painting, outlines, enumeration and extents: boxes,
// affine transforms and the outline of every object kind, traced into a sink.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/vector_kernel/records.h"

namespace svgfilter::vector {

// An axis-aligned box; empty until a point is added. A point that is not
// finite makes the box not finite for good.
struct Box {
  double minX = INFINITY;
  double minY = INFINITY;
  double maxX = -INFINITY;
  double maxY = -INFINITY;
  bool unbounded = false;  // a point was not finite

  bool empty() const noexcept { return !unbounded && !(minX <= maxX && minY <= maxY); }
  bool finite() const noexcept {
    return !unbounded && (empty() || (std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) &&
                                      std::isfinite(maxY)));
  }
  void add(double x, double y) noexcept {
    if (!std::isfinite(x) || !std::isfinite(y)) unbounded = true;
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
  }
  void add(const Box& other) noexcept {
    unbounded = unbounded || other.unbounded;
    if (other.empty()) return;
    add(other.minX, other.minY);
    add(other.maxX, other.maxY);
  }
};

// x' = a x + c y + e, y' = b x + d y + f (cairo's convention).
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  void apply(double& x, double& y) const noexcept {
    const double tx = a * x + c * y + e;
    y = b * x + d * y + f;
    x = tx;
  }
  // This transform after `inner`.
  Affine after(const Affine& inner) const noexcept {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
  }
  Box map(const Box& box) const noexcept;
};

// The transform of a group instance: scale, then rotation, then translation.
Affine instanceTransform(const GroupInstanceRecord& instance) noexcept;

// The magic number of a quarter ellipse as a cubic Bézier: 4/3 (sqrt 2 - 1).
inline constexpr double kQuarterArc = 0.55228474983079339840;

// Traces the outline of a record of kind line, rectangle, polyline,
// polygon, ellipse, circle, poly-draw or image (its corner rectangle) into
// `sink` (moveTo, lineTo, curveTo, close); false for any other kind. A
// poly-draw list ends at a Bézier without its three points.
template <typename Sink>
bool traceOutline(const ObjectHeader& record, Sink& sink) {
  const auto points = [&sink](const KernelPoint* list, std::int32_t count, bool closed) {
    for (std::int32_t i = 0; i < count; ++i) {
      if (i == 0) sink.moveTo(list[i].x, list[i].y);
      else sink.lineTo(list[i].x, list[i].y);
    }
    if (closed && count > 0) sink.close();
  };
  const auto rectangle = [&sink](const KernelPoint& c1, const KernelPoint& c2) {
    sink.moveTo(c1.x, c1.y);
    sink.lineTo(c2.x, c1.y);
    sink.lineTo(c2.x, c2.y);
    sink.lineTo(c1.x, c2.y);
    sink.lineTo(c1.x, c1.y);
    sink.close();
  };
  const auto ellipse = [&sink](const KernelPoint& centre, double rx, double ry) {
    const double x = centre.x, y = centre.y, kx = rx * kQuarterArc, ky = ry * kQuarterArc;
    sink.moveTo(x + rx, y);
    sink.curveTo(x + rx, y + ky, x + kx, y + ry, x, y + ry);
    sink.curveTo(x - kx, y + ry, x - rx, y + ky, x - rx, y);
    sink.curveTo(x - rx, y - ky, x - kx, y - ry, x, y - ry);
    sink.curveTo(x + kx, y - ry, x + rx, y - ky, x + rx, y);
    sink.close();
  };
  switch (record.kind) {
    case kLineKind: {
      const auto& line = reinterpret_cast<const LineRecord&>(record);
      sink.moveTo(line.point1.x, line.point1.y);
      sink.lineTo(line.point2.x, line.point2.y);
      return true;
    }
    case kRectangleKind: {
      const auto& rect = reinterpret_cast<const RectangleRecord&>(record);
      rectangle(rect.corner1, rect.corner2);
      return true;
    }
    case kImageKind: {
      const auto& image = reinterpret_cast<const ImageRecord&>(record);
      rectangle(image.corner1, image.corner2);
      return true;
    }
    case kPolylineKind: {
      const auto& polyline = reinterpret_cast<const PolylineRecord&>(record);
      points(polyline.points, polyline.count, false);
      return true;
    }
    case kPolygonKind: {
      const auto& polygon = reinterpret_cast<const PolygonRecord&>(record);
      points(polygon.points, polygon.count, true);
      return true;
    }
    case kEllipseKind: {
      const auto& shape = reinterpret_cast<const EllipseRecord&>(record);
      ellipse(shape.centre, std::fabs(shape.rx), std::fabs(shape.ry));
      return true;
    }
    case kCircleKind: {
      const auto& shape = reinterpret_cast<const CircleRecord&>(record);
      ellipse(shape.centre, std::fabs(shape.r), std::fabs(shape.r));
      return true;
    }
    case kPolyDrawKind: {
      const auto& path = reinterpret_cast<const PolyDrawRecord&>(record);
      for (std::int32_t i = 0; i < path.count; ++i) {
        const std::uint8_t type = path.types[i];
        const KernelPoint* p = path.points + i;
        switch (type & kMoveToType) {
          case kMoveToType: sink.moveTo(p->x, p->y); break;
          case kLineToType: sink.lineTo(p->x, p->y); break;
          case kBezierToType:
            if (path.count - i < 3) return true;
            sink.curveTo(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            i += 2;
            break;
          default: continue;  // a type without a drawing bit takes its point and draws nothing
        }
        if ((path.types[i] & kCloseFigureType) != 0) sink.close();
      }
      return true;
    }
    default:
      return false;
  }
}

// The tight bounds of an outline (Bézier extremes solved, not the control
// points); empty for kinds without outline.
Box outlineBox(const ObjectHeader& record) noexcept;

}  // namespace svgfilter::vector

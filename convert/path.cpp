#include "convert/path.h"

#include "convert/arc.h"
#include "convert/poly_draw_builder.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

using svgread::SvgPathSegment;
using svgread::SvgPathSegmentKind;

// Which curve the previous segment was: S reflects only a cubic's second
// control point and T only a quadratic's control point; after anything else
// the reflection is the current point itself (SVG 1.1, 8.3.6 and 8.3.7).
enum class CurveKind { kNone, kCubic, kQuadratic };

struct PathCursor {
  Point current;
  Point subpathStart;
  Point lastControl;
  CurveKind lastCurve = CurveKind::kNone;

  Point absolute(const SvgPathSegment& s, double x, double y) const noexcept {
    return s.relative ? Point{x + current.x, y + current.y} : Point{x, y};
  }
  Point reflectedControl(CurveKind kind) const noexcept {
    if (lastCurve != kind) return current;
    return {2 * current.x - lastControl.x, 2 * current.y - lastControl.y};
  }
  void endAt(Point end, Point control, CurveKind curve) noexcept {
    current = end;
    lastControl = control;
    lastCurve = curve;
  }
};

std::int32_t appendMoveTo(PolyDrawBuilder& builder, const SvgPathSegment& s, PathCursor& cursor) noexcept {
  const Point p = cursor.absolute(s, s.x, s.y);
  cursor.endAt(p, p, CurveKind::kNone);
  cursor.subpathStart = p;
  return builder.moveTo(p);
}

// The x and y a closepath segment may carry are not used.
std::int32_t appendClosePath(PolyDrawBuilder& builder, const SvgPathSegment&, PathCursor& cursor) noexcept {
  cursor.endAt(cursor.subpathStart, cursor.subpathStart, CurveKind::kNone);
  return builder.closeLineTo(cursor.subpathStart);
}

std::int32_t appendLineTo(PolyDrawBuilder& builder, const SvgPathSegment& s, PathCursor& cursor) noexcept {
  const Point given = cursor.absolute(s, s.x, s.y);
  const Point p{s.noX ? cursor.current.x : given.x, s.noY ? cursor.current.y : given.y};
  cursor.endAt(p, p, CurveKind::kNone);
  return builder.lineTo(p);
}

std::int32_t appendCubic(PolyDrawBuilder& builder, const SvgPathSegment& s, PathCursor& cursor) noexcept {
  const Point c1 = s.smooth ? cursor.reflectedControl(CurveKind::kCubic) : cursor.absolute(s, s.x1, s.y1);
  const Point c2 = cursor.absolute(s, s.x2, s.y2);
  const Point end = cursor.absolute(s, s.x, s.y);
  cursor.endAt(end, c2, CurveKind::kCubic);
  return builder.bezierTo(c1, c2, end);
}

// A quadratic curve is the cubic whose control points lie two thirds of the
// way from each end to the quadratic's control point.
std::int32_t appendQuadratic(PolyDrawBuilder& builder, const SvgPathSegment& s, PathCursor& cursor) noexcept {
  const Point p0 = cursor.current;
  const Point q = s.smooth ? cursor.reflectedControl(CurveKind::kQuadratic) : cursor.absolute(s, s.x1, s.y1);
  const Point end = cursor.absolute(s, s.x, s.y);
  cursor.endAt(end, q, CurveKind::kQuadratic);
  return builder.bezierTo({p0.x + 2.0 / 3.0 * (q.x - p0.x), p0.y + 2.0 / 3.0 * (q.y - p0.y)},
                          {q.x + (end.x - q.x) / 3.0, q.y + (end.y - q.y) / 3.0}, end);
}

std::int32_t appendArcSegment(PolyDrawBuilder& builder, const SvgPathSegment& s, PathCursor& cursor) noexcept {
  const Point start = cursor.current;
  const Point end = cursor.absolute(s, s.x, s.y);
  cursor.endAt(end, end, CurveKind::kNone);
  return appendEndpointArc(builder, start, {{s.rx, s.ry}, s.rotation, s.largeArc != 0, s.sweep != 0, end});
}

using SegmentConversion = std::int32_t (*)(PolyDrawBuilder&, const SvgPathSegment&, PathCursor&) noexcept;

// Indexed by SvgPathSegmentKind.
constexpr SegmentConversion kConversions[] = {
    appendMoveTo, appendClosePath, appendLineTo, appendCubic, appendQuadratic, appendArcSegment,
};
static_assert(std::size(kConversions) == std::size_t(SvgPathSegmentKind::kArc) + 1);

}  // namespace

std::int32_t appendPathData(PolyDrawBuilder& builder, const svgread::SvgPathData& path,
                            bool closeLastSubpath) noexcept {
  PathCursor cursor;
  for (const SvgPathSegment& segment : path.segments) {
    const auto kind = static_cast<std::size_t>(segment.kind);
    if (kind >= std::size(kConversions)) continue;  // not a drawing command: passed over
    if (kConversions[kind](builder, segment, cursor) != kOk) return kNoMemory;
  }
  if (closeLastSubpath) return builder.closeLineTo(cursor.subpathStart);
  return kOk;
}

}  // namespace svgfilter::convert

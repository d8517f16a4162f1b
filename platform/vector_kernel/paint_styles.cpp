// Pens, brushes and the drawing of outlined shapes.
#include <cmath>

#include "platform/vector_kernel/painter.h"

namespace svgfilter::vector {
namespace {

// Dash patterns in pen widths, by pen style 1 to 4 (the patterns the SVG
// writer writes for them).
struct DashPattern {
  double lengths[6];
  int count;
};
constexpr DashPattern kDashPatterns[] = {
    {{5, 5}, 2},              // dash
    {{2, 2}, 2},              // dot
    {{5, 3, 2, 3}, 4},        // dash-dot
    {{5, 3, 2, 3, 2, 3}, 6},  // dash-dot-dot
};

// Hatch lines: the lines n.x * x + n.y * y = offset + 10 k in kernel
// coordinates (document y is the negated kernel y), one or two families per
// hatch index, matching the writer's 10 x 10 patterns.
struct HatchFamily {
  double nx, ny, offset;
};
struct Hatch {
  HatchFamily families[2];
  int count;
};
constexpr Hatch kHatches[] = {
    {{{0, 1, 0}}, 1},               // horizontal
    {{{1, 0, 0}}, 1},               // vertical
    {{{1, 1, 0}}, 1},               // forward diagonal: top-left to bottom-right on the page
    {{{1, -1, 0}}, 1},              // backward diagonal
    {{{0, 1, 5}, {1, 0, 5}}, 2},    // cross
    {{{1, 1, 0}, {1, -1, 0}}, 2},   // diagonal cross
};
constexpr double kHatchSpacing = 10;

// One device pixel in user units (the larger axis), for hairlines.
double devicePixel(cairo_t* cr) {
  double dx = 1, dy = 0, ex = 0, ey = 1;
  cairo_device_to_user_distance(cr, &dx, &dy);
  cairo_device_to_user_distance(cr, &ex, &ey);
  return std::max(std::hypot(dx, dy), std::hypot(ex, ey));
}

void fillHatched(PaintTarget& target, const BrushRecord& brush, cairo_fill_rule_t rule) {
  cairo_t* cr = target.cr;
  const double pixel = devicePixel(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  // Lines closer than a device pixel blend into solid black.
  if (kHatchSpacing < pixel) {
    cairo_set_fill_rule(cr, rule);
    cairo_fill_preserve(cr);
    return;
  }
  cairo_path_t* shape = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_set_fill_rule(cr, rule);
  cairo_clip(cr);
  double x1, y1, x2, y2;
  cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
  const double reach = std::hypot(x2 - x1, y2 - y1);
  const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  const Hatch& hatch = kHatches[brush.hatch];
  for (int f = 0; f < hatch.count; ++f) {
    const HatchFamily& family = hatch.families[f];
    const double norm = std::hypot(family.nx, family.ny);
    const double centre = family.nx * cx + family.ny * cy;
    const double span = reach * norm;
    const double first = std::ceil((centre - span - family.offset) / kHatchSpacing);
    const double last = std::floor((centre + span - family.offset) / kHatchSpacing);
    for (double k = first; k <= last; ++k) {
      // The point of the line nearest the centre, then both ways along it.
      const double along = (family.offset + k * kHatchSpacing - centre) / (norm * norm);
      const double px = cx + along * family.nx, py = cy + along * family.ny;
      const double dx = -family.ny / norm * reach, dy = family.nx / norm * reach;
      cairo_move_to(cr, px - dx, py - dy);
      cairo_line_to(cr, px + dx, py + dy);
    }
  }
  // Hatch lines are drawn aliased, as crisp black lines, whatever the mode.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_width(cr, std::max(1.0, pixel));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, shape);
  cairo_path_destroy(shape);
}

void fillGradient(PaintTarget& target, const BrushRecord& brush, cairo_fill_rule_t rule) {
  cairo_t* cr = target.cr;
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  double from[2] = {x1, y1}, to[2] = {x2, y1};
  switch (brush.gradientUnits) {
    case kGradientBoundingBox:  // fractions with y down from the top-left (kernel y up)
      from[0] = x1 + brush.gradientX1 * (x2 - x1);
      from[1] = y2 - brush.gradientY1 * (y2 - y1);
      to[0] = x1 + brush.gradientX2 * (x2 - x1);
      to[1] = y2 - brush.gradientY2 * (y2 - y1);
      break;
    case kGradientDrawing:
      from[0] = brush.gradientX1;
      from[1] = brush.gradientY1;
      to[0] = brush.gradientX2;
      to[1] = brush.gradientY2;
      break;
    default:
      break;
  }
  const auto end = static_cast<std::uint32_t>(brush.hatch);
  cairo_set_fill_rule(cr, rule);
  // A vector of no length paints the end colour (SVG 1.1, 13.2.2).
  if (!(std::isfinite(from[0]) && std::isfinite(from[1]) && std::isfinite(to[0]) && std::isfinite(to[1])) ||
      (from[0] == to[0] && from[1] == to[1])) {
    setColour(cr, end);
    cairo_fill_preserve(cr);
    return;
  }
  cairo_pattern_t* gradient = cairo_pattern_create_linear(from[0], from[1], to[0], to[1]);
  const auto stop = [gradient](double offset, std::uint32_t colour) {
    cairo_pattern_add_color_stop_rgb(gradient, offset, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                                     ((colour >> 16) & 0xFF) / 255.0);
  };
  stop(0, brush.colour);
  stop(1, end);
  cairo_pattern_set_extend(gradient, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, gradient);
  cairo_pattern_destroy(gradient);
  cairo_fill_preserve(cr);
}

}  // namespace

void setColour(cairo_t* cr, std::uint32_t colour) noexcept {
  cairo_set_source_rgb(cr, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, ((colour >> 16) & 0xFF) / 255.0);
}

void fillWithBrush(PaintTarget& target, const BrushRecord& brush, cairo_fill_rule_t rule) noexcept {
  switch (brush.style) {
    case kSolidBrush:
      setColour(target.cr, brush.colour);
      cairo_set_fill_rule(target.cr, rule);
      cairo_fill_preserve(target.cr);
      return;
    case kHatchedBrush:
      if (brush.hatch >= 0 && brush.hatch < std::int32_t(std::size(kHatches))) fillHatched(target, brush, rule);
      return;
    case kGradientBrush:
      fillGradient(target, brush, rule);
      return;
    default:  // hollow, or a style the kernel does not know
      return;
  }
}

void strokeWithPen(PaintTarget& target, const PenRecord& pen) noexcept {
  const std::int32_t style = pen.style & 0xF;
  if (style == kNullPen) return;
  cairo_t* cr = target.cr;
  const double width = pen.width > 0 ? double(pen.width) : devicePixel(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, (pen.style & 0xF00) == 0x100 ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, (pen.style & 0xF000) == 0x1000 ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr, 4);
  if (style >= kDashPen && style <= kDashDotDotPen) {
    const DashPattern& pattern = kDashPatterns[style - kDashPen];
    double dashes[6];
    for (int i = 0; i < pattern.count; ++i) dashes[i] = pattern.lengths[i] * width;
    cairo_set_dash(cr, dashes, pattern.count, 0);
  } else {
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  setColour(cr, pen.colour);
  cairo_stroke_preserve(cr);
}

cairo_fill_rule_t fillRuleOf(const ObjectHeader& record) noexcept {
  if (record.kind == kPolygonKind) {
    return reinterpret_cast<const PolygonRecord&>(record).fillMode == kAlternateFill ? CAIRO_FILL_RULE_EVEN_ODD
                                                                                      : CAIRO_FILL_RULE_WINDING;
  }
  if (record.kind == kPolyDrawKind && (record.flags & kEvenOddFlag) != 0) return CAIRO_FILL_RULE_EVEN_ODD;
  return CAIRO_FILL_RULE_WINDING;
}

namespace {

// The brush of a record, or null for kinds without one.
const BrushRecord* brushOf(const ObjectHeader& record) {
  switch (record.kind) {
    case kRectangleKind: return &reinterpret_cast<const RectangleRecord&>(record).brush;
    case kPolygonKind: return &reinterpret_cast<const PolygonRecord&>(record).brush;
    case kEllipseKind: return &reinterpret_cast<const EllipseRecord&>(record).brush;
    case kCircleKind: return &reinterpret_cast<const CircleRecord&>(record).brush;
    case kPolyDrawKind: return &reinterpret_cast<const PolyDrawRecord&>(record).brush;
    default: return nullptr;
  }
}

}  // namespace

const PenRecord* penOf(const ObjectHeader& record) noexcept {
  switch (record.kind) {
    case kLineKind: return &reinterpret_cast<const LineRecord&>(record).pen;
    case kRectangleKind: return &reinterpret_cast<const RectangleRecord&>(record).pen;
    case kPolylineKind: return &reinterpret_cast<const PolylineRecord&>(record).pen;
    case kPolygonKind: return &reinterpret_cast<const PolygonRecord&>(record).pen;
    case kEllipseKind: return &reinterpret_cast<const EllipseRecord&>(record).pen;
    case kCircleKind: return &reinterpret_cast<const CircleRecord&>(record).pen;
    case kPolyDrawKind: return &reinterpret_cast<const PolyDrawRecord&>(record).pen;
    case kTextKind: return &reinterpret_cast<const TextRecord&>(record).pen;
    default: return nullptr;
  }
}

void drawShape(PaintTarget& target, const ObjectHeader& record) noexcept {
  cairo_new_path(target.cr);
  CairoPathSink sink{target.cr};
  traceOutline(record, sink);
  if (const BrushRecord* brush = brushOf(record)) fillWithBrush(target, *brush, fillRuleOf(record));
  if (const PenRecord* pen = penOf(record)) strokeWithPen(target, *pen);
  cairo_new_path(target.cr);
}

}  // namespace svgfilter::vector

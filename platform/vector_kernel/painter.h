// The painter's state for one paint and the drawing of each object kind
// (internal to the vector kernel; the only place besides text layout that
// sees cairo).
#pragma once

#include <cairo.h>

#include "platform/vector_kernel/drawing_model.h"
#include "platform/vector_kernel/geometry.h"

namespace svgfilter::vector {

// Outlines in device space that clip the objects painted after them.
class ClipState {
 public:
  ClipState() noexcept = default;
  ~ClipState() { clear(); }
  ClipState(const ClipState&) = delete;
  ClipState& operator=(const ClipState&) = delete;

  // Applies a clip outline (the path currently built on `cr`, in device
  // space) with its combine mode; an empty path with kCombineReplace removes
  // the clip. False when memory runs out.
  bool combine(cairo_t* cr, std::int32_t combineMode, cairo_fill_rule_t rule) noexcept;

  // Calls draw() so that what it paints is clipped: no clip, one outline as
  // a cairo clip, several through a mask of their union.
  template <typename Draw>
  void paintClipped(cairo_t* cr, Draw&& draw) {
    if (outlines_.count() == 0) return draw();
    if (outlines_.count() == 1 || !ensureMask(cr)) {
      cairo_save(cr);
      clipToFirst(cr);
      draw();
      cairo_restore(cr);
      return;
    }
    cairo_push_group(cr);
    draw();
    cairo_pop_group_to_source(cr);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask_, 0, 0);
    cairo_restore(cr);
  }

 private:
  struct Outline {
    cairo_path_t* path;
    cairo_fill_rule_t rule;
  };
  void clear() noexcept;
  void clipToFirst(cairo_t* cr) noexcept;
  bool ensureMask(cairo_t* cr) noexcept;

  KernelArray<Outline> outlines_;
  cairo_surface_t* mask_ = nullptr;  // the union of the outlines, made when needed
};

struct PaintTarget {
  cairo_t* cr;
  Drawing& drawing;
  bool aliased;        // anti-aliasing off
  ClipState clip;
};

// Sends an outline to cairo's current path.
struct CairoPathSink {
  cairo_t* cr;
  void moveTo(double x, double y) { cairo_move_to(cr, x, y); }
  void lineTo(double x, double y) { cairo_line_to(cr, x, y); }
  void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
  }
  void close() { cairo_close_path(cr); }
};

// Colour 0x00BBGGRR as cairo's source.
void setColour(cairo_t* cr, std::uint32_t colour) noexcept;

// Fills the current path (kept) with the brush; hollow brushes do nothing.
void fillWithBrush(PaintTarget& target, const BrushRecord& brush, cairo_fill_rule_t rule) noexcept;
// Strokes the current path (kept) with the pen; the null pen does nothing.
void strokeWithPen(PaintTarget& target, const PenRecord& pen) noexcept;

// The fill rule of a record: polygons by their fill mode, poly-draw paths by
// kEvenOddFlag, everything else nonzero.
cairo_fill_rule_t fillRuleOf(const ObjectHeader& record) noexcept;

// Draw one object under the current matrix (its kernel coordinates).
void drawShape(PaintTarget& target, const ObjectHeader& record) noexcept;
void drawText(PaintTarget& target, const TextRecord& record, const struct TextLayout& layout) noexcept;
void drawImage(PaintTarget& target, const ImageRecord& record) noexcept;

// The pen of a record, or null for kinds without one.
const PenRecord* penOf(const ObjectHeader& record) noexcept;

}  // namespace svgfilter::vector

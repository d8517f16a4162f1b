// Painting: the mapping of the extents onto the destination and the walk in
// paint order; each object is checked, culled and drawn by its kind.
#include "platform/vector_kernel/paint.h"

#include <cmath>

#include "platform/raster_kernel/device_context_surface.h"
#include "platform/vector_kernel/object_bounds.h"
#include "platform/vector_kernel/painter.h"
#include "platform/vector_kernel/text_layout.h"

namespace svgfilter::vector {
namespace {

// cairo holds device coordinates in 24.8 fixed point (up to about 8.4
// million); half of that leaves room for pen widths and curve control points.
constexpr double kMaxDeviceCoordinate = 4194304;

// The kernel-to-device mapping: the extents scaled uniformly, centred on
// the destination, y turned down, moved by the view origin.
Affine deviceMapping(const Box& extents, const DeviceRect& destination, const DevicePoint& origin) {
  const double width = extents.maxX - extents.minX, height = extents.maxY - extents.minY;
  const double targetWidth = double(destination.right) - destination.left;
  const double targetHeight = double(destination.bottom) - destination.top;
  double scale = 1;
  // The smaller ratio lets both axes fit: extents of 100 by 50 in a 200 by 200 destination give
  // min(2, 4) = 2. An axis without length is left out, which avoids a division by zero.
  if (width > 0 && height > 0) scale = std::min(targetWidth / width, targetHeight / height);
  else if (width > 0) scale = targetWidth / width;
  else if (height > 0) scale = targetHeight / height;
  const double left = destination.left + (targetWidth - width * scale) / 2 - origin.x;
  const double top = destination.top + (targetHeight - height * scale) / 2 - origin.y;
  // The offsets put minX at left and maxY at top. For those extents starting at (0, 0), with
  // destination corner and view origin at 0, top is 50 and the last term 150, so kernel y 50 lands
  // on 50 and y 0 on 150.
  return {scale, 0, 0, -scale, left - extents.minX * scale, top + extents.maxY * scale};
}

bool representable(const Box& box) {
  return box.finite() && std::fabs(box.minX) <= kMaxDeviceCoordinate && std::fabs(box.maxX) <= kMaxDeviceCoordinate &&
         std::fabs(box.minY) <= kMaxDeviceCoordinate && std::fabs(box.maxY) <= kMaxDeviceCoordinate;
}

// A singular matrix puts a cairo context into a lasting error state that would stop all later
// painting, so such mappings are turned away before cairo sees them.
bool invertible(const Affine& m) {
  const double determinant = m.a * m.d - m.b * m.c;
  return std::isfinite(determinant) && determinant != 0 && std::isfinite(m.e) && std::isfinite(m.f);
}

// How far a pen reaches beyond the outline, in device pixels.
double penReach(const ObjectHeader& record, const Affine& m) {
  // The root of the determinant is the length scale: width 3 at scale 2 reaches 2 * 3 * 2 + 1 = 13
  // pixels.
  const PenRecord* pen = penOf(record);
  if (pen == nullptr || (pen->style & 0xF) == kNullPen) return 1;
  // Miter joins reach up to 4 half widths.
  return 2 * std::max(pen->width, 1) * std::sqrt(std::fabs(m.a * m.d - m.b * m.c)) + 1;
}

// Handles one paint step at a time. Clip outlines change target_.clip, through which later objects
// are painted, so steps must arrive in paint order. A skipped object yields kOk, as it is no
// failure of the painting.
class Walk {
 public:
  Walk(PaintTarget& target, const Affine& toDevice, const DeviceRect& destination)
      : target_(target), toDevice_(toDevice), destination_(destination) {}

  std::int32_t visit(const PaintStep& step) {
    ObjectEntry& entry = step.entry;
    if (entry.kind() == kGroupInstanceKind) return kOk;  // its objects follow
    const Affine m = toDevice_.after(step.transform);
    if (!invertible(m)) return kOk;
    const TextLayout* layout = entry.kind() == kTextKind ? layoutText(target_.drawing, entry) : nullptr;
    if (entry.kind() == kTextKind && layout == nullptr) return kOk;
    const Box box = m.map(objectBox(target_.drawing, entry));
    const bool isClip = (entry.flags() & kClipOutlineFlag) != 0;
    // An empty box passes, because an empty clip outline must still reach combine, where
    // kCombineReplace drops the earlier outlines.
    if (!box.finite() || (!box.empty() && !representable(box))) return kOk;
    // Clip outlines are not culled: one that lies off the destination still affects the objects
    // after it.
    if (!isClip && (box.empty() || !touchesDestination(box, penReach(*entry.record, m)))) return kOk;

    cairo_t* cr = target_.cr;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
    cairo_set_matrix(cr, &matrix);
    if (isClip) return clip(entry);
    target_.clip.paintClipped(cr, [&] { draw(entry, layout); });
    return kOk;
  }

 private:
  bool touchesDestination(const Box& box, double reach) const {
    // The reach widens the box on each side: a maxX of -10 with reach 13 still touches a
    // destination starting at 0.
    return box.maxX + reach >= destination_.left && box.minX - reach <= destination_.right &&
           box.maxY + reach >= destination_.top && box.minY - reach <= destination_.bottom;
  }

  // Traces under the object's matrix, which visit has just set; combine then reads the path back
  // in device coordinates.
  std::int32_t clip(const ObjectEntry& entry) {
    cairo_new_path(target_.cr);
    CairoPathSink sink{target_.cr};
    traceOutline(*entry.record, sink);
    return target_.clip.combine(target_.cr, entry.combineMode, fillRuleOf(*entry.record)) ? kOk : kNoMemory;
  }

  void draw(const ObjectEntry& entry, const TextLayout* layout) {
    switch (entry.kind()) {
      // The layout is not null here, since visit has already returned for text without one.
      case kTextKind: return drawText(target_, entry.as<TextRecord>(), *layout);
      case kImageKind: return drawImage(target_, entry.as<ImageRecord>());
      default: return drawShape(target_, *entry.record);
    }
  }

  PaintTarget& target_;
  const Affine toDevice_;
  const DeviceRect destination_;
};

std::int32_t resultOf(cairo_status_t status) {
  if (status == CAIRO_STATUS_SUCCESS) return kOk;
  return status == CAIRO_STATUS_NO_MEMORY ? kNoMemory : kMissing;
}

}  // namespace

std::int32_t paintDrawing(raster::DeviceContext& context, VectorHandle& handle, std::int32_t options) noexcept {
  Drawing* drawing = drawingOf(handle);
  if (drawing == nullptr || options != 1) return kMissing;
  const DeviceRect destination = handle.destination;
  Box extents = drawing->extentsSet ? drawing->extents : paintedBounds(*drawing);
  // Reversed corners are put in order first, because deviceMapping takes its scale only from
  // positive widths and heights.
  if (extents.minX > extents.maxX) std::swap(extents.minX, extents.maxX);
  if (extents.minY > extents.maxY) std::swap(extents.minY, extents.maxY);
  if (destination.right <= destination.left || destination.bottom <= destination.top || extents.empty() ||
      !extents.finite()) {
    return kOk;
  }
  const Affine toDevice = deviceMapping(extents, destination, drawing->viewOrigin);
  if (!invertible(toDevice)) return kOk;

  cairo_t* cr = cairo_create(raster::deviceContextSurface(context));
  // cairo_create returns a context even when it fails, with the error in its status, so this path
  // destroys it too.
  if (const std::int32_t status = resultOf(cairo_status(cr)); status != kOk) {
    cairo_destroy(cr);
    return status;
  }
  const bool aliased = handle.renderFlag == kRenderAliased;
  cairo_set_antialias(cr, aliased ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
  // The matrix is still the identity, so this clip is in device pixels; further cairo clips can
  // only narrow it.
  cairo_rectangle(cr, destination.left, destination.top, double(destination.right) - destination.left,
                  double(destination.bottom) - destination.top);
  cairo_clip(cr);

  std::int32_t result = kOk;
  {
    // The inner scope ends the clip state before the context is destroyed.
    PaintTarget target{cr, *drawing, aliased, {}};
    Walk walk(target, toDevice, destination);
    result = walkPaintOrder(*drawing, true, [&walk](const PaintStep& step) { return walk.visit(step); });
  }
  // The draw functions return nothing, but cairo keeps an error in the context, so one check after
  // the walk finds it. An error from the walk itself takes precedence.
  if (result == kOk) result = resultOf(cairo_status(cr));
  cairo_destroy(cr);
  return result;
}

}  // namespace svgfilter::vector

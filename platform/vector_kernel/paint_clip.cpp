/*
 * Keeps the outlines of the current clip in device coordinates, so they hold whatever matrix later
 * objects use. combine adds to or replaces them, clipToFirst applies the first as a cairo clip,
 * and ensureMask renders all of them into a coverage mask that is kept until the outlines change.
 */
#include "platform/vector_kernel/painter.h"

namespace svgfilter::vector {

void ClipState::clear() noexcept {
  for (Outline& outline : outlines_) cairo_path_destroy(outline.path);
  outlines_.clear();
  if (mask_ != nullptr) cairo_surface_destroy(mask_);
  mask_ = nullptr;
}

bool ClipState::combine(cairo_t* cr, std::int32_t combineMode, cairo_fill_rule_t rule) noexcept {
  cairo_save(cr);
  // Under the identity matrix the path is copied in device coordinates.
  cairo_identity_matrix(cr);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  if (combineMode == kCombineReplace) clear();
  // An empty path adds nothing yet counts as success; after a replace it leaves no outlines.
  if (path->status != CAIRO_STATUS_SUCCESS || path->num_data == 0) {
    const bool copied = path->status == CAIRO_STATUS_SUCCESS;
    cairo_path_destroy(path);
    return copied;
  }
  if (mask_ != nullptr) cairo_surface_destroy(mask_);
  mask_ = nullptr;
  // Once appended, the path belongs to the list and clear destroys it.
  if (!outlines_.append(Outline{path, rule})) {
    cairo_path_destroy(path);
    return false;
  }
  return true;
}

// Needs at least one outline. The matrix is put back, but the clip stays in force and the current
// path is lost.
void ClipState::clipToFirst(cairo_t* cr) noexcept {
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, outlines_[0].path);
  cairo_set_fill_rule(cr, outlines_[0].rule);
  cairo_clip(cr);
  cairo_set_matrix(cr, &matrix);
}

bool ClipState::ensureMask(cairo_t* cr) noexcept {
  if (mask_ != nullptr) return true;
  cairo_surface_t* target = cairo_get_target(cr);
  const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
  mask_ = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
  cairo_t* painter = cairo_create(mask_);
  cairo_set_antialias(painter, cairo_get_antialias(cr));
  // Opaque fills laid over each other unite the outlines, each under its own fill rule.
  for (const Outline& outline : outlines_) {
    cairo_new_path(painter);
    cairo_append_path(painter, outline.path);
    cairo_set_fill_rule(painter, outline.rule);
    cairo_fill(painter);
  }
  const bool made = cairo_status(painter) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(painter);
  if (!made) {
    cairo_surface_destroy(mask_);
    mask_ = nullptr;
  }
  return made;
}

}  // namespace svgfilter::vector

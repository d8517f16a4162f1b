#include <cmath>

#include "platform/raster_kernel/memory.h"
#include "platform/vector_kernel/painter.h"
#include "platform/vector_kernel/text_layout.h"

namespace svgfilter::vector {
namespace {

// Glyph runs up to this length are placed on the stack.
constexpr std::int32_t kStackGlyphs = 256;

void setFont(PaintTarget& target, const FontFace& font, double size) {
  cairo_t* cr = target.cr;
  cairo_set_font_face(cr, font.cairoFace);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  // Unhinted metrics keep cairo's glyphs where HarfBuzz put them.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, target.aliased ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

}  // namespace

// Under the current matrix (kernel coordinates) the text is drawn in text
// space: x along the baseline, y down, in drawing units.
void drawText(PaintTarget& target, const TextRecord& record, const TextLayout& layout) noexcept {
  cairo_t* cr = target.cr;
  const double size = std::fabs(record.size);
  if (size == 0 || layout.glyphCount == 0) return;
  cairo_glyph_t stackGlyphs[kStackGlyphs];
  cairo_glyph_t* glyphs = stackGlyphs;
  if (layout.glyphCount > kStackGlyphs) {
    glyphs = static_cast<cairo_glyph_t*>(raster::allocate(sizeof(cairo_glyph_t) * std::size_t(layout.glyphCount)));
    if (glyphs == nullptr) return;
  }
  const double start = -anchorShare(record.alignment) * layout.advance;
  for (std::int32_t i = 0; i < layout.glyphCount; ++i) {
    glyphs[i] = cairo_glyph_t{layout.glyphs[i], (start + layout.x[i]) * size, layout.y[i] * size};
  }

  cairo_matrix_t kernel;
  cairo_get_matrix(cr, &kernel);
  const Affine local = textSpace(record);
  cairo_matrix_t space{local.a, local.b, local.c, local.d, local.e, local.f};
  cairo_transform(cr, &space);
  setFont(target, *layout.font, size);

  const bool outlined = (record.alignment & kTextFillAndOutline) != 0;
  const bool underlined = record.font.lfUnderline != 0;
  if (!outlined && record.brush.style == kSolidBrush) {
    setColour(cr, record.brush.colour);
    cairo_show_glyphs(cr, glyphs, layout.glyphCount);
    if (underlined) {
      cairo_rectangle(cr, start * size, layout.font->underlinePosition * size, layout.advance * size,
                      layout.font->underlineThickness * size);
      cairo_fill(cr);
    }
  } else {
    cairo_new_path(cr);
    cairo_glyph_path(cr, glyphs, layout.glyphCount);
    if (underlined) {
      cairo_rectangle(cr, start * size, layout.font->underlinePosition * size, layout.advance * size,
                      layout.font->underlineThickness * size);
    }
    // Pen widths and hatches count in kernel units, so fill and stroke
    // there; the path stays where it was built.
    cairo_set_matrix(cr, &kernel);
    fillWithBrush(target, record.brush, CAIRO_FILL_RULE_WINDING);
    if (outlined) strokeWithPen(target, record.pen);
    cairo_new_path(cr);
  }
  cairo_set_matrix(cr, &kernel);
  if (glyphs != stackGlyphs) raster::release(glyphs);
}

}  // namespace svgfilter::vector

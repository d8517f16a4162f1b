// Text layout: the font of a text object matched through fontconfig, its
// string shaped with HarfBuzz. Painting, text advances and extents all use
// the same layout, so what is measured is what is drawn.
#pragma once

#include <cstdint>
#include <string>

#include <cairo.h>

#include "platform/vector_kernel/drawing_model.h"

namespace svgfilter::vector {

// A matched font. Lengths are in em (1 = the text's size), y down.
struct FontFace {
  cairo_font_face_t* cairoFace;
  double ascent;              // above the baseline, positive
  double descent;             // below the baseline, positive
  double underlinePosition;   // below the baseline, positive
  double underlineThickness;
};

// A shaped string: glyph ids with their pen positions in em.
struct TextLayout {
  const FontFace* font;
  std::int32_t glyphCount;
  const std::uint32_t* glyphs;
  const double* x;   // from the start of the string along the baseline
  const double* y;   // offsets across it, down
  double advance;    // the whole string's advance
};

// The layout of a text object, made on first use and kept on its entry;
// null when memory runs out or no font can be found at all.
const TextLayout* layoutText(Drawing& drawing, ObjectEntry& entry) noexcept;

// Frees every matched font (null is ignored).
void destroyFontCache(FontCache* cache) noexcept;

// The families tried for a face name, best first, as UTF-8 text separated by
// NUL characters: the name itself, the name with spaces put in before inner
// capitals when it has none ("TimesNewRoman"), a sans family for "Arial" and
// "sansserif", and "sans-serif" last. Exposed for tests.
std::string candidateFamilies(const char16_t* faceName);

}  // namespace svgfilter::vector

namespace svgfilter::vector {

// The share of a text's advance that lies before its anchor: 0 for start,
// 1/2 for middle, 1 for end alignment.
double anchorShare(std::int32_t alignment) noexcept;

// The transform from text space (x along the baseline from the anchor, y
// down, in drawing units) to the record's kernel coordinates.
Affine textSpace(const TextRecord& record) noexcept;

// The box of the laid-out text in the record's kernel coordinates.
Box textBox(const TextRecord& record, const TextLayout& layout) noexcept;

}  // namespace svgfilter::vector

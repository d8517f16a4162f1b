/*
 * Turns a text object's string into positioned glyphs and measures the result. The first request
 * for an entry picks a font through fontconfig, shapes the string with HarfBuzz and stores the
 * layout in the entry; later requests return the stored one. Fonts are cached per drawing, and
 * layouts point into that cache, so it must outlive their use. Glyph offsets and advances are
 * fractions of the em, so they are multiplied by the object's size before the map to kernel
 * coordinates applies.
 */
#include "platform/vector_kernel/text_layout.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <new>
#include <string>
#include <string_view>

#include "platform/raster_kernel/memory.h"
#include "platform/win32/string16.h"

namespace svgfilter::vector {

struct FontKey {
  char16_t faceName[32];
  std::int32_t weight;
  bool italic;

  bool operator==(const FontKey& other) const noexcept {
    // The names are compared up to their NUL, so leftover characters behind it do not make two
    // keys differ. Both arrays must be terminated.
    return weight == other.weight && italic == other.italic &&
           std::u16string_view(faceName) == std::u16string_view(other.faceName);
  }
};

struct CachedFont {
  FontKey key;
  FontFace face;
  hb_font_t* shaper;  // null when no font was found for the key
};

namespace {

void destroyFont(CachedFont* font) {
  if (font->face.cairoFace != nullptr) cairo_font_face_destroy(font->face.cairoFace);
  hb_font_destroy(font->shaper);
  raster::release(font);
}

}  // namespace

// Each font has its own block, so that layouts can point at its face.
class FontCache {
 public:
  ~FontCache() {
    for (CachedFont* font : fonts) destroyFont(font);
  }
  KernelArray<CachedFont*> fonts;
};

void destroyFontCache(FontCache* cache) noexcept {
  // The cache was built by placement new in a raster block, so its destructor runs explicitly
  // before the block is released.
  if (cache == nullptr) return;
  cache->~FontCache();
  raster::release(cache);
}

namespace {

// Generic names a document may give and the fontconfig family that serves.
struct FamilyAlias {
  std::string_view name;
  std::string_view family;
};
// An alias adds a candidate behind the requested name, so an installed font of that exact name is
// still preferred.
constexpr FamilyAlias kFamilyAliases[] = {
    {"Arial", "sans-serif"},
    {"sansserif", "sans-serif"},
    {"serif", "serif"},
    {"monospace", "monospace"},
};

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only, independent of the locale; other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// "TimesNewRoman" -> "Times New Roman"; empty when the name has spaces or no
// inner capital.
std::string spacedAtCapitals(std::string_view name) {
  if (name.find(' ') != std::string_view::npos) return {};
  std::string spaced;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const bool capital = name[i] >= 'A' && name[i] <= 'Z';
    // A space goes in only where a lower-case letter precedes the capital, so runs of capitals
    // stay together: "MSGothic" gains no space and yields an empty result.
    const bool afterLower = i > 0 && name[i - 1] >= 'a' && name[i - 1] <= 'z';
    if (capital && afterLower) spaced += ' ';
    spaced += name[i];
  }
  return spaced.size() == name.size() ? std::string{} : spaced;
}

}  // namespace

// Builds the search list in order of preference, each family ended by a NUL: "TimesNewRoman" gives
// "TimesNewRoman", "Times New Roman", "sans-serif". For "Arial" the alias already adds
// "sans-serif", so the last call adds nothing.
std::string candidateFamilies(const char16_t* faceName) {
  const std::string name = win32::utf16ToUtf8(win32::view16(faceName));
  std::string families;
  const auto addFamily = [&families](std::string_view family) {
    if (family.empty() || families.find(std::string(family) + '\0') != std::string::npos) return;
    families.append(family);
    families.push_back('\0');
  };
  addFamily(name);
  addFamily(spacedAtCapitals(name));
  for (const FamilyAlias& alias : kFamilyAliases) {
    if (equalIgnoringCase(name, alias.name)) addFamily(alias.family);
  }
  addFamily("sans-serif");
  return families;
}

namespace {

// Matches the font through fontconfig; false when nothing is installed.
bool matchFont(const FontKey& key, CachedFont& font) {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return false;
  const std::string families = candidateFamilies(key.faceName);
  for (std::size_t start = 0; start < families.size();) {
    const std::size_t end = families.find('\0', start);
    // Fontconfig copies the string, so the temporary may die after the call. Families added
    // earlier rank higher in the match.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(families.substr(start, end - start).c_str()));
    start = end + 1;
  }
  // Fontconfig has its own weight scale, so the OpenType value is converted, with 0 read as 400.
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(key.weight > 0 ? key.weight : 400));
  FcPatternAddInteger(pattern, FC_SLANT, key.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Both substitutions must come before FcFontMatch, which expects a pattern completed by the
  // configuration's rules and the defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return false;

  // The file string belongs to `match`, which therefore stays alive until the blob and the cairo
  // face are made.
  FcChar8* file = nullptr;
  int index = 0;
  bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  hb_blob_t* blob = found ? hb_blob_create_from_file_or_fail(reinterpret_cast<const char*>(file)) : nullptr;
  found = blob != nullptr;
  if (found) {
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    const auto unitsPerEm = static_cast<int>(hb_face_get_upem(face));
    font.shaper = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so the local
    // references can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    // With the scale equal to the units per em, HarfBuzz reports plain font units, and dividing by
    // `em` makes them fractions.
    hb_font_set_scale(font.shaper, unitsPerEm, unitsPerEm);
    const double em = unitsPerEm;
    hb_font_extents_t extents{};
    hb_font_get_h_extents(font.shaper, &extents);
    // Fallbacks that stay in place when the font lacks these metrics: at 1000 units per em, an
    // offset of -100 and a thickness of 71. HarfBuzz measures y upwards, hence the sign changes
    // for descent and underline offset below.
    hb_position_t underlineOffset = -unitsPerEm / 10, underlineSize = unitsPerEm / 14;
    hb_ot_metrics_get_position(font.shaper, HB_OT_METRICS_TAG_UNDERLINE_OFFSET, &underlineOffset);
    hb_ot_metrics_get_position(font.shaper, HB_OT_METRICS_TAG_UNDERLINE_SIZE, &underlineSize);
    font.face = FontFace{cairo_ft_font_face_create_for_pattern(match), extents.ascender / em,
                         -extents.descender / em, -underlineOffset / em, underlineSize / em};
  }
  FcPatternDestroy(match);
  return found;
}

const CachedFont* fontFor(Drawing& drawing, const LogFont& logFont) {
  if (drawing.fonts == nullptr) {
    void* block = raster::allocate(sizeof(FontCache));
    if (block == nullptr) return nullptr;
    drawing.fonts = ::new (block) FontCache();
  }
  FontKey key{};
  std::memcpy(key.faceName, logFont.lfFaceName, sizeof key.faceName);
  // Forces a terminator, since comparing keys and building the family list both read up to the
  // NUL.
  key.faceName[std::size(key.faceName) - 1] = u'\0';
  key.weight = logFont.lfWeight;
  key.italic = logFont.lfItalic != 0;
  for (const CachedFont* font : drawing.fonts->fonts) {
    if (font->key == key) return font->shaper != nullptr ? font : nullptr;
  }
  // The block has to start zeroed: a failed match leaves the shaper and cairo face untouched, and
  // the clean-up code relies on their being null.
  auto* font = static_cast<CachedFont*>(raster::allocate(sizeof(CachedFont)));
  if (font == nullptr) return nullptr;
  font->key = key;
  // A key without a font is cached too, so that the search is not repeated.
  if (!matchFont(key, *font)) {
    hb_font_destroy(font->shaper);
    font->shaper = nullptr;
  }
  // The cache owns the font only once the append succeeds; until then it must be destroyed here.
  if (!drawing.fonts->fonts.append(font)) {
    destroyFont(font);
    return nullptr;
  }
  return font->shaper != nullptr ? font : nullptr;
}

TextLayout* shape(Drawing& drawing, const CachedFont& font, const char16_t* text) {
  const std::size_t length = win32::length16(text);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(text), static_cast<int>(length), 0,
                      static_cast<int>(length));
  // Direction, script and language are derived from the text itself; hb_shape needs a direction to
  // be set.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font.shaper, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);

  // The arrays share the arena's lifetime, so a partial failure needs no freeing here. An empty
  // string still gets a valid layout with no glyphs and advance 0.
  auto* layout = static_cast<TextLayout*>(drawing.arena.allocate(sizeof(TextLayout)));
  auto* glyphs = static_cast<std::uint32_t*>(drawing.arena.allocate(sizeof(std::uint32_t) * count));
  auto* xs = static_cast<double*>(drawing.arena.allocate(sizeof(double) * count));
  auto* ys = static_cast<double*>(drawing.arena.allocate(sizeof(double) * count));
  if (layout == nullptr || glyphs == nullptr || xs == nullptr || ys == nullptr) {
    hb_buffer_destroy(buffer);
    return nullptr;
  }
  int x_scale = 0, y_scale = 0;
  hb_font_get_scale(font.shaper, &x_scale, &y_scale);
  const double em = x_scale;
  double pen = 0;
  // `pen` sums the advances in font units. With 1000 units per em and advances 600 and 500, the
  // glyphs start at 0 and 0.6 and the total advance becomes 1.1, offsets aside.
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = infos[i].codepoint;
    xs[i] = (pen + positions[i].x_offset) / em;
    ys[i] = -positions[i].y_offset / em;
    pen += positions[i].x_advance;
  }
  hb_buffer_destroy(buffer);
  *layout = TextLayout{&font.face, static_cast<std::int32_t>(count), glyphs, xs, ys, pen / em};
  return layout;
}

}  // namespace

const TextLayout* layoutText(Drawing& drawing, ObjectEntry& entry) noexcept {
  // A stored layout is returned without looking at the record again, so later changes to its text
  // or font would not show.
  if (entry.layout != nullptr) return entry.layout;
  try {
    const auto& record = entry.as<TextRecord>();
    const CachedFont* font = fontFor(drawing, record.font);
    if (font == nullptr) return nullptr;
    entry.layout = shape(drawing, *font, record.text);
    return entry.layout;
  } catch (const std::bad_alloc&) {
    // Building the family list can throw, which must not escape a noexcept function. The entry
    // keeps its null layout, so the next call tries again.
    return nullptr;
  }
}

}  // namespace svgfilter::vector

namespace svgfilter::vector {

// The share of the advance lying before the anchor point. The mask drops the other bits: 6 & 3 = 2
// gives 0.5 for middle.
double anchorShare(std::int32_t alignment) noexcept {
  // Low two bits: 0 and 3 start, 1 end, 2 middle.
  constexpr double kShares[4] = {0.0, 1.0, 0.5, 0.0};
  return kShares[alignment & 3];
}

// Only turns, flips and moves; the em size is left to the caller. An escapement of 900 is 90
// degrees, so text x runs up the page and text y to the right.
Affine textSpace(const TextRecord& record) noexcept {
  const double angle = record.font.lfEscapement / 10.0 * std::numbers::pi / 180.0;
  const double cosine = std::cos(angle), sine = std::sin(angle);
  // Text y points down while kernel y points up: the second column is negated.
  return {cosine, sine, sine, -cosine, record.position.x, record.position.y};
}

Box textBox(const TextRecord& record, const TextLayout& layout) noexcept {
  const double size = std::fabs(record.size);
  // End-aligned text with advance 2 at size 10 starts at -20. With ascent 0.8 and descent 0.2 the
  // local box spans (-20, -8) to (0, 2), the ascent being negative because text y points down.
  const double start = -anchorShare(record.alignment) * layout.advance * size;
  Box local;
  local.add(start, -layout.font->ascent * size);
  local.add(start + layout.advance * size, layout.font->descent * size);
  return textSpace(record).map(local);
}

}  // namespace svgfilter::vector

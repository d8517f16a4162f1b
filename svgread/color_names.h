// The colour keyword table and the resolution of stored colours to 24-bit
// colours in the platform's colour-reference layout (0x00BBGGRR: red in the
// low byte), as the converter hands them to the kernel.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/win32/system_colors.h"
#include "svgread/values.h"

namespace svgfilter::svgread {

// A colour keyword with its value as 0xRRGGBB.
struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// A system colour keyword with its index in the platform's colour table.
struct SystemColorName {
  std::string_view name;
  std::int32_t index;
};

// The first 140 entries of the colour keyword table.
inline constexpr std::array kNamedColors = {
#define SVGFILTER_NAMED_COLOR(name, value) NamedColor{#name, value},
#include "svgread/named_colors.def"
#undef SVGFILTER_NAMED_COLOR
};

// The last 28 entries of the colour keyword table.
inline constexpr std::array kSystemColorNames = {
#define SVGFILTER_SYSTEM_COLOR(name, index) SystemColorName{name, index},
#include "svgread/system_color_names.def"
#undef SVGFILTER_SYSTEM_COLOR
};

static_assert(kNamedColors.size() == 140);
static_assert(kSystemColorNames.size() == 28);

// A resolved colour; `found` is false only for a keyword in no table, whose
// colour is then black.
struct ResolvedColor {
  std::uint32_t colorRef = 0;
  bool found = false;
};

// A colour keyword, ignoring letter case, searched in table order: the 140
// named colours, then the 28 system colours. System colours are taken from
// the platform on the first call in the process (safely when threads race)
// and kept; they come out as the platform reports them.
ResolvedColor resolveColorName(std::string_view name) noexcept;

// By the colour's form:
// - hex: "#rgb" is read as "#rrggbb"; otherwise the characters after '#' are
//   read as one hexadecimal number up to the first other byte, whose bits 16
//   to 23 are red, 8 to 15 green and 0 to 7 blue; no digit gives black.
// - rgb: with red's percentage mark, all three values are scaled from
//   0..100 to 0..255; each is truncated toward zero and its low 8 bits are
//   taken, without clamping (256 gives 0, 300 gives 44, an infinity 0).
// - keyword: resolveColorName of the text.
ResolvedColor resolveColor(const SvgColor& color) noexcept;

}  // namespace svgfilter::svgread

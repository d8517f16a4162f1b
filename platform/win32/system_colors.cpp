#include "platform/win32/system_colors.h"

namespace svgfilter::win32 {
namespace {

constexpr std::uint32_t rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red | (green << 8) | (blue << 16);
}

// The classic ("Windows Standard") scheme, by index; 25 is not a colour.
constexpr std::array<std::uint32_t, kSystemColorCount> kClassicScheme = {
    rgb(212, 208, 200),  //  0 scrollbar
    rgb(58, 110, 165),   //  1 desktop background
    rgb(10, 36, 106),    //  2 active caption
    rgb(128, 128, 128),  //  3 inactive caption
    rgb(212, 208, 200),  //  4 menu
    rgb(255, 255, 255),  //  5 window
    rgb(0, 0, 0),        //  6 window frame
    rgb(0, 0, 0),        //  7 menu text
    rgb(0, 0, 0),        //  8 window text
    rgb(255, 255, 255),  //  9 caption text
    rgb(212, 208, 200),  // 10 active border
    rgb(212, 208, 200),  // 11 inactive border
    rgb(128, 128, 128),  // 12 application workspace
    rgb(10, 36, 106),    // 13 highlight
    rgb(255, 255, 255),  // 14 highlight text
    rgb(212, 208, 200),  // 15 button face
    rgb(128, 128, 128),  // 16 button shadow
    rgb(128, 128, 128),  // 17 grey text
    rgb(0, 0, 0),        // 18 button text
    rgb(212, 208, 200),  // 19 inactive caption text
    rgb(255, 255, 255),  // 20 button highlight
    rgb(64, 64, 64),     // 21 3-D dark shadow
    rgb(212, 208, 200),  // 22 3-D light
    rgb(0, 0, 0),        // 23 tooltip text
    rgb(255, 255, 225),  // 24 tooltip background
    0,                   // 25 (none)
    rgb(0, 0, 128),      // 26 hot-tracked item
    rgb(166, 202, 240),  // 27 active caption gradient
    rgb(192, 192, 192),  // 28 inactive caption gradient
    rgb(49, 106, 197),   // 29 menu highlight
    rgb(212, 208, 200),  // 30 menu bar
};

}  // namespace

std::uint32_t getSysColor(std::int32_t index) noexcept {
  if (index < 0 || index >= kSystemColorCount) return 0;
  return kClassicScheme[static_cast<std::size_t>(index)];
}

}  // namespace svgfilter::win32

/*
 * Pins getSysColor to fixed values of the classic scheme, with zero for indexes outside its table,
 * and the screen resolution to 96 on both axes.
 */
#include "platform/win32/system_colors.h"

#include <gtest/gtest.h>

#include "platform/win32/screen.h"

namespace svgfilter::win32 {
namespace {

// Red lands in bits 0 to 7, green in 8 to 15 and blue in 16 to 23, so rgb(10, 36, 106) is
// 0x6A240A. Arguments must stay within 0 to 255, or a channel would spill into the next.
constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | (g << 8) | (b << 16); }

TEST(SystemColors, ClassicSchemeWithRedInTheLowByte) {
  const std::pair<std::int32_t, std::uint32_t> cases[] = {
      {kColorScrollbar, rgb(212, 208, 200)},  {kColorBackground, rgb(58, 110, 165)},
      {kColorActiveCaption, rgb(10, 36, 106)}, {kColorWindow, rgb(255, 255, 255)},
      {kColorWindowText, rgb(0, 0, 0)},        {kColorButtonFace, rgb(212, 208, 200)},
      {kColorButtonShadow, rgb(128, 128, 128)}, {kColor3dDarkShadow, rgb(64, 64, 64)},
      {kColorInfoBackground, rgb(255, 255, 225)}, {kColorMenuBar, rgb(212, 208, 200)},
  };
  for (const auto& [index, color] : cases) {
    SCOPED_TRACE(index);
    EXPECT_EQ(getSysColor(index), color);
  }
}

TEST(SystemColors, IndexesOutsideTheTableAreBlack) {
  EXPECT_EQ(getSysColor(-1), 0u);
  // Windows assigns no colour to index 25, so a gap in the numbering has to give black as well as
  // an index past either end.
  EXPECT_EQ(getSysColor(25), 0u);
  EXPECT_EQ(getSysColor(kSystemColorCount), 0u);
}

TEST(Screen, NinetySixPixelsPerInchOnBothAxes) {
  EXPECT_EQ(screenPixelsPerInch(ScreenAxis::kHorizontal), 96);
  EXPECT_EQ(screenPixelsPerInch(ScreenAxis::kVertical), 96);
}

}  // namespace
}  // namespace svgfilter::win32

// The system colour table of the platform (GetSysColor), as the classic
// Windows default colour scheme gives it. Colours are 0x00BBGGRR: red in the
// low byte, as the kernels take them.
#pragma once

#include <array>
#include <cstdint>

namespace svgfilter::win32 {

// Indexes of the system colours (COLOR_SCROLLBAR = 0 ... COLOR_MENUBAR = 30).
enum SystemColorIndex : std::int32_t {
  kColorScrollbar = 0,
  kColorBackground = 1,
  kColorActiveCaption = 2,
  kColorInactiveCaption = 3,
  kColorMenu = 4,
  kColorWindow = 5,
  kColorWindowFrame = 6,
  kColorMenuText = 7,
  kColorWindowText = 8,
  kColorCaptionText = 9,
  kColorActiveBorder = 10,
  kColorInactiveBorder = 11,
  kColorAppWorkspace = 12,
  kColorHighlight = 13,
  kColorHighlightText = 14,
  kColorButtonFace = 15,
  kColorButtonShadow = 16,
  kColorGrayText = 17,
  kColorButtonText = 18,
  kColorInactiveCaptionText = 19,
  kColorButtonHighlight = 20,
  kColor3dDarkShadow = 21,
  kColor3dLight = 22,
  kColorInfoText = 23,
  kColorInfoBackground = 24,
  kColorHotLight = 26,
  kColorGradientActiveCaption = 27,
  kColorGradientInactiveCaption = 28,
  kColorMenuHighlight = 29,
  kColorMenuBar = 30,
  kSystemColorCount = 31,
};

// The colour of a system colour index; 0 (black) for an index the table
// does not define, as GetSysColor answers.
std::uint32_t getSysColor(std::int32_t index) noexcept;

}  // namespace svgfilter::win32

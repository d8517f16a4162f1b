// The screen device's resolution (GetDC, GetDeviceCaps with LOGPIXELSX or
// LOGPIXELSY, ReleaseDC). This platform has no physical screen to ask, so it
// answers the standard logical resolution on both axes.
#pragma once

#include <cstdint>

namespace svgfilter::win32 {

enum class ScreenAxis { kHorizontal, kVertical };

constexpr std::int32_t kScreenPixelsPerInch = 96;

constexpr std::int32_t screenPixelsPerInch(ScreenAxis) noexcept { return kScreenPixelsPerInch; }

}  // namespace svgfilter::win32

#include "svgread/color_names.h"

#include <cmath>

#include "svgread/text_scan.h"

namespace svgfilter::svgread {
namespace {

constexpr std::uint32_t colorRef(std::uint32_t red, std::uint32_t green, std::uint32_t blue) noexcept {
  return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

constexpr std::uint32_t fromRgb(std::uint32_t rgb) noexcept { return colorRef(rgb >> 16, rgb >> 8, rgb); }

// The system colours as the platform reported them on first use. A
// function-local static is initialised exactly once, also when several
// threads resolve their first colour at the same time.
const std::array<std::uint32_t, kSystemColorNames.size()>& systemColors() noexcept {
  static const auto colors = [] {
    std::array<std::uint32_t, kSystemColorNames.size()> fetched{};
    for (std::size_t i = 0; i < fetched.size(); ++i) fetched[i] = win32::getSysColor(kSystemColorNames[i].index);
    return fetched;
  }();
  return colors;
}

constexpr int hexDigit(char c) noexcept {
  if (isDigit(c)) return c - '0';
  const char lower = toLowerAscii(c);
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// Reads hexadecimal digits up to the first other byte. Only the low 24 bits
// matter, so longer runs may wrap.
constexpr std::uint32_t readHex(std::string_view digits) noexcept {
  std::uint32_t value = 0;
  for (const char c : digits) {
    const int digit = hexDigit(c);
    if (digit < 0) break;
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return value;
}

// The text holds the leading '#'; a cleared colour has no text at all.
std::uint32_t resolveHex(std::string_view text) noexcept {
  if (text.size() == 4) {
    const std::array<char, 6> doubled = {text[1], text[1], text[2], text[2], text[3], text[3]};
    return fromRgb(readHex({doubled.data(), doubled.size()}));
  }
  return fromRgb(readHex(text.substr(text.empty() ? 0 : 1)));
}

// The low 8 bits of the value truncated toward zero, as an integer
// conversion would give them, but defined for every double.
std::uint32_t lowByte(double value) noexcept {
  if (!std::isfinite(value)) return 0;
  double byte = std::fmod(std::trunc(value), 256.0);
  if (byte < 0) byte += 256.0;
  return static_cast<std::uint32_t>(byte);
}

std::uint32_t resolveRgb(const SvgColor& color) noexcept {
  // Only red's mark counts. 100% is 255: scaling by 255 / 100 keeps that
  // exact, where multiplying by 2.55 (not representable) gives 254.99...
  const bool percent = color.red.isPercent != 0;
  const auto component = [percent](const SvgNumberPercent& c) {
    return lowByte(percent ? c.value * 255.0 / 100.0 : c.value);
  };
  return colorRef(component(color.red), component(color.green), component(color.blue));
}

}  // namespace

ResolvedColor resolveColorName(std::string_view name) noexcept {
  const auto& system = systemColors();
  for (const NamedColor& entry : kNamedColors) {
    if (equalsIgnoringCase(name, entry.name)) return {fromRgb(entry.rgb), true};
  }
  for (std::size_t i = 0; i < kSystemColorNames.size(); ++i) {
    if (equalsIgnoringCase(name, kSystemColorNames[i].name)) return {system[i], true};
  }
  return {0, false};
}

ResolvedColor resolveColor(const SvgColor& color) noexcept {
  switch (color.form) {
    case SvgColorForm::kHex:
      return {resolveHex(color.text.view()), true};
    case SvgColorForm::kRgb:
      return {resolveRgb(color), true};
    case SvgColorForm::kKeyword:
      break;
  }
  return resolveColorName(color.text.view());
}

}  // namespace svgfilter::svgread

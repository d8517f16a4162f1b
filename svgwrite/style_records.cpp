#include "svgwrite/style_records.h"

#include <algorithm>
#include <array>
#include <new>

#include "platform/vector_kernel/descriptions.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgwrite {
namespace {

// Dash patterns by pen style (the low four bits of the style word): dash,
// dot, dash-dot, dash-dot-dot. Solid pens (0, 6 and above) have none; style
// 5 draws no line at all.
constexpr std::array<std::int32_t, 2> kDash = {5, 5};
constexpr std::array<std::int32_t, 2> kDot = {2, 2};
constexpr std::array<std::int32_t, 4> kDashDot = {5, 3, 2, 3};
constexpr std::array<std::int32_t, 6> kDashDotDot = {5, 3, 2, 3, 2, 3};
constexpr std::array<std::span<const std::int32_t>, 5> kDashesByStyle = {
    std::span<const std::int32_t>{}, kDash, kDot, kDashDot, kDashDotDot};

constexpr std::uint32_t kPenStyleMask = 0xF;

// End caps (bits 8 to 11 of the style word) and joins (bits 12 to 15); any
// other value of those bits leaves the SVG default.
struct StyleBitsRule {
  std::uint32_t mask;
  std::uint32_t bits;
  std::int32_t StrokeStyle::*field;
  std::int32_t value;
};
constexpr std::array<StyleBitsRule, 4> kCapAndJoinRules = {{
    {0xF00, 0x100, &StrokeStyle::lineCap, kSquareCap},
    {0xF00, 0x200, &StrokeStyle::lineCap, kButtCap},
    {0xF000, 0x1000, &StrokeStyle::lineJoin, kBevelJoin},
    {0xF000, 0x2000, &StrokeStyle::lineJoin, kMiterJoin},
}};

// The ids of the hatch patterns by hatch index (HatchIndex).
constexpr std::array<std::string_view, 6> kPatternByHatch = {
    "brushHorz", "brushVert", "brushDiagForward", "brushDiagBack", "brushCross", "brushDiagCross"};

// The weights a font-weight attribute takes; any other weight writes none.
constexpr bool isWrittenWeight(std::int32_t weight) { return weight >= 100 && weight <= 900 && weight % 100 == 0; }

}  // namespace

std::int32_t strokeFromPen(const vector::PenRecord& pen, double scale, StrokeStyle& stroke) noexcept {
  stroke = StrokeStyle{};
  vector::PenDescription description{};
  if (const std::int32_t described = vector::describePen(pen, description); described != kOk) return described;

  const std::uint32_t style = description.style & kPenStyleMask;
  if (style == vector::kNullPen) return kOk;
  if (style < kDashesByStyle.size()) stroke.dashes = kDashesByStyle[style];

  for (const StyleBitsRule& rule : kCapAndJoinRules) {
    if ((description.style & rule.mask) == rule.bits) stroke.*rule.field = rule.value;
  }

  stroke.paint = kPaint;
  stroke.colour = description.colour;
  stroke.width = description.width * scale;
  return kOk;
}

std::int32_t fillFromBrush(const vector::BrushRecord& brush, FillStyle& fill) noexcept {
  fill = FillStyle{};
  vector::BrushDescription description{};
  if (const std::int32_t described = vector::describeBrush(brush, description); described != kOk) return described;

  if (description.style == vector::kHollowBrush) return kOk;
  if (description.style == vector::kHatchedBrush && description.hatch >= 0 &&
      static_cast<std::size_t>(description.hatch) < kPatternByHatch.size()) {
    fill.patternId = kPatternByHatch[static_cast<std::size_t>(description.hatch)];
  }
  fill.paint = kPaint;
  fill.colour = description.colour;
  return kOk;
}

std::int32_t fontFromLogFont(const vector::LogFont& logFont, FontStyle& font) noexcept {
  font = FontStyle{};
  // The face name is NUL-terminated inside its 32 characters; a block
  // without the NUL is read to its end.
  const char16_t* face = logFont.lfFaceName;
  const char16_t* faceEnd = std::find(face, face + std::size(logFont.lfFaceName), u'\0');
  try {
    font.family = win32::utf16ToUtf8({face, static_cast<std::size_t>(faceEnd - face)});
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  font.size = logFont.lfHeight;
  font.rotation = logFont.lfEscapement / 10;  // towards zero
  font.underline = logFont.lfUnderline;
  font.italic = logFont.lfItalic != 0 ? kItalic : 0;
  font.weight = isWrittenWeight(logFont.lfWeight) ? logFont.lfWeight : 0;
  return kOk;
}

}  // namespace svgfilter::svgwrite

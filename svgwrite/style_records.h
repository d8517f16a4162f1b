// The writer's style records: what an object's pen, brush and font say, in
// the terms of SVG presentation attributes. A record left as constructed
// writes as "none" (or, for the font, as nothing).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/vector_kernel/records.h"

namespace svgfilter::svgwrite {

inline constexpr std::int32_t kPaint = 1;        // FillStyle/StrokeStyle::paint: painted
inline constexpr std::int32_t kEvenOddRule = 2;  // FillStyle::fillRule
// StrokeStyle::lineCap and lineJoin; 0 writes nothing (the SVG default).
inline constexpr std::int32_t kButtCap = 1, kSquareCap = 3;
inline constexpr std::int32_t kMiterJoin = 1, kBevelJoin = 3;
inline constexpr std::int32_t kItalic = 2;       // FontStyle::italic

struct FillStyle {
  std::int32_t paint = 0;        // kPaint, anything else: none
  std::string_view patternId;    // a hatch pattern of the defs block, or empty
  std::uint32_t colour = 0;      // 0x00BBGGRR
  std::int32_t fillRule = 0;     // 0 not written, kEvenOddRule
};

struct StrokeStyle {
  std::int32_t paint = 0;              // kPaint, anything else: none
  std::uint32_t colour = 0;            // 0x00BBGGRR
  double width = 0;                    // document units; 0 not written
  std::int32_t lineCap = 0;
  std::int32_t lineJoin = 0;
  std::span<const std::int32_t> dashes;  // dash and gap lengths, not scaled
};

struct FontStyle {
  std::string family;         // UTF-8, empty: not written
  std::int32_t size = 0;      // document units
  std::int32_t rotation = 0;  // whole degrees, counter-clockwise on the page
  std::int32_t underline = 0;
  std::int32_t italic = 0;    // kItalic when italic
  std::int32_t weight = 0;    // 0, or 100 to 900 in steps of 100
};

// The pen's style, colour and width (times `scale`). kOk, or the kernel's
// failure to describe the pen.
std::int32_t strokeFromPen(const vector::PenRecord& pen, double scale, StrokeStyle& stroke) noexcept;
// The brush's style, colour and hatch. kOk, or the kernel's failure.
std::int32_t fillFromBrush(const vector::BrushRecord& brush, FillStyle& fill) noexcept;
// The face name, escapement, underline, italic and weight of a LOGFONTW
// block (its height is the font size, which text output replaces). kOk or
// kNoMemory.
std::int32_t fontFromLogFont(const vector::LogFont& logFont, FontStyle& font) noexcept;

}  // namespace svgfilter::svgwrite

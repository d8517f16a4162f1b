// The presentation block: the parsed values of every presentation property
// that a drawable or grouping element carries (fill, stroke, fonts, text
// layout, clipping, markers, gradient stops, ...). A child's block starts as
// a deep copy of its parent's, which is the whole of property inheritance:
// nothing resolves properties later. The fields, their encodings and their
// values before reading are listed in presentation_fields.def.
#pragma once

#include <cstdint>

#include "platform/win32/byte_string.h"
#include "svgread/values.h"

namespace svgfilter::svgread {

// baselineShiftKind.
enum SvgBaselineShiftKind : std::int32_t {
  kBaselineShiftBaseline = 0,
  kBaselineShiftSub = 1,
  kBaselineShiftSuper = 2,
  kBaselineShiftNumber = 3,
  kBaselineShiftLength = 4,
};

// colorProfileKind.
enum SvgColorProfileKind : std::int32_t {
  kColorProfileAuto = 0,
  kColorProfileSrgb = 1,
  kColorProfileReference = 2,  // colorProfileId holds the id
  kColorProfileName = 3,       // colorProfileName holds the text
};

// The kinds of wordSpacingKind, fontSizeAdjustKind and topKind ... leftKind.
inline constexpr std::int32_t kKeywordKind = 0;
inline constexpr std::int32_t kValueKind = 1;

inline constexpr SvgLength kZeroPixels{SvgLengthUnit::kPx, 0.0, 0};
inline constexpr SvgLength kTwelveUserUnits{SvgLengthUnit::kUser, 12.0, 0};

// A keyword-text colour paint of the given type whose text initPresentation
// sets to "black".
inline SvgPaint blackPaint(std::int32_t type) noexcept {
  SvgPaint paint;
  paint.color.form = SvgColorForm::kKeyword;
  paint.type = type;
  return paint;
}

// Holds only plain fields, strings and arrays, so the element table may move
// records holding it by their bytes. A default-constructed block has every
// default except the "black" texts; initPresentation adds those.
struct SvgPresentation {
  using TriviallyRelocatable = void;

#define SVGFILTER_PRESENTATION_FIELD(type, name, initial) type name = initial;
#include "svgread/presentation_fields.def"
#undef SVGFILTER_PRESENTATION_FIELD
};

// Replaces the block with the defaults. kOk, or kNoMemory with the block
// unchanged.
std::int32_t initPresentation(SvgPresentation& block) noexcept;

// Replaces `child` with a deep copy of `parent`: every field, also those SVG
// does not inherit (display, clip-path, the markers, ...), with every string
// and the dash array duplicated, so the two share no memory. kOk, or
// kNoMemory with `child` unchanged.
std::int32_t copyPresentation(const SvgPresentation& parent, SvgPresentation& child) noexcept;

}  // namespace svgfilter::svgread

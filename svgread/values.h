// The typed values that attribute and property texts are parsed into and
// that element records and the presentation block store. Values are kept as
// written (lengths unconverted, colours unresolved); the converter turns them
// into pixels and colours. Records own their strings and arrays: a copy is
// made only through copyTo, and destruction releases everything.
//
// Every value type holds only plain fields and handles, so the growable
// arrays may move records holding them by their bytes.
#pragma once

#include <array>
#include <cstdint>

#include "platform/win32/byte_string.h"
#include "platform/win32/grow_array.h"

namespace svgfilter::svgread {

// The unit of a length, by its suffix.
enum class SvgLengthUnit : std::int32_t {
  kIn = 0,    // inches
  kEm = 1,    // the font size
  kEx = 2,    // the x-height
  kPx = 3,    // pixels
  kPc = 4,    // picas
  kPt = 5,    // points
  kCm = 6,    // centimetres
  kMm = 7,    // millimetres
  kUser = 8,  // no suffix (user units) or "%" (with isPercent set)
};

// A length as written. A cleared length (all zero) is 0 in; readers that
// want another default set it.
struct SvgLength {
  SvgLengthUnit unit = SvgLengthUnit::kIn;
  double value = 0.0;
  std::int32_t isPercent = 0;  // 1 when the text ended in '%' (unit kUser)
};

// A number or a percentage, without unit (stroke-width, rgb() components).
struct SvgNumberPercent {
  double value = 0.0;
  std::int32_t isPercent = 0;
};

// How a colour was written.
enum class SvgColorForm : std::int32_t {
  kHex = 0,      // text holds the value with its leading '#'
  kRgb = 1,      // the components hold the numbers of "rgb(", text is null
  kKeyword = 2,  // text holds the value as written (a colour keyword or anything else)
};

// A colour as written; resolveColor turns it into a 24-bit colour.
struct SvgColor {
  using TriviallyRelocatable = void;

  SvgNumberPercent red;
  SvgNumberPercent green;
  SvgNumberPercent blue;
  SvgColorForm form = SvgColorForm::kHex;
  ByteString text;

  // A deep copy into `copy`. kOk, or kNoMemory with `copy` unchanged.
  std::int32_t copyTo(SvgColor& copy) const noexcept;
};

// Paint types of fill and stroke.
enum SvgPaintType : std::int32_t {
  kPaintNone = 0,
  kPaintCurrentColor = 1,
  kPaintColor = 2,      // the colour part holds it
  kPaintReference = 3,  // the colour's text holds the referenced id
};

// Paint types of stop-color.
enum SvgStopColorType : std::int32_t {
  kStopCurrentColor = 0,
  kStopColor = 1,
};

// A paint: a colour and its type, an SvgPaintType for fill and stroke or an
// SvgStopColorType for stop-color.
struct SvgPaint {
  using TriviallyRelocatable = void;

  SvgColor color;
  std::int32_t type = 0;

  std::int32_t copyTo(SvgPaint& copy) const noexcept;
};

// Kinds of a none-or-reference value (clip-path, the markers).
enum SvgUrlKind : std::int32_t {
  kUrlNone = 0,
  kUrlReference = 1,
};

// A reference written "url(#id)", or none.
struct SvgUrlRef {
  using TriviallyRelocatable = void;

  std::int32_t kind = kUrlNone;
  ByteString id;

  std::int32_t copyTo(SvgUrlRef& copy) const noexcept;
};

// Angle units, in the order of kAngleUnitKeywords.
enum class SvgAngleUnit : std::int32_t { kDeg = 0, kGrad = 1, kRad = 2 };

struct SvgAngle {
  double value = 0.0;
  SvgAngleUnit unit = SvgAngleUnit::kDeg;
};

struct SvgViewBox {
  double minX = 0.0;
  double minY = 0.0;
  double width = 0.0;
  double height = 0.0;
};

// Indexes of kAlignKeywords and kMeetOrSliceKeywords that readers preset.
inline constexpr std::int32_t kAlignNone = 0;
inline constexpr std::int32_t kAlignXMidYMid = 5;
inline constexpr std::int32_t kMeet = 0;
inline constexpr std::int32_t kSlice = 1;

// preserveAspectRatio, preset to xMidYMid meet.
struct SvgAspectRatio {
  std::int32_t align = kAlignXMidYMid;  // index into kAlignKeywords
  std::int32_t meetOrSlice = kMeet;     // index into kMeetOrSliceKeywords
};

enum class SvgTransformKind : std::int32_t {
  kTranslate = 1,  // values: tx, ty
  kScale = 2,      // values: sx, sy
  kRotate = 3,     // values: angle in degrees, cx, cy
  kSkewX = 4,      // values: angle in degrees
  kSkewY = 5,      // values: angle in degrees
  kMatrix = 6,     // values: a, b, c, d, e, f
};

// One step of a transform list; values it was not given are 0.
struct SvgTransform {
  std::array<double, 6> values{};
  SvgTransformKind kind = SvgTransformKind::kTranslate;
};

// The steps of a transform attribute in document order (the first step is
// the leftmost); empty when no transform was given.
struct SvgTransformList {
  using TriviallyRelocatable = void;
  static constexpr std::int32_t kInitialSteps = 4;
  static constexpr std::int32_t kGrowthSteps = 4;

  GrowArray<SvgTransform> steps{kInitialSteps, kGrowthSteps};
};

// Kinds of stroke-dasharray.
enum SvgLengthListKind : std::int32_t {
  kLengthListNone = 0,
  kLengthListItems = 1,
};

// stroke-dasharray: the dash lengths, or none.
struct SvgLengthList {
  using TriviallyRelocatable = void;
  static constexpr std::int32_t kInitialItems = 10;
  static constexpr std::int32_t kGrowthItems = 20;

  std::int32_t kind = kLengthListNone;
  GrowArray<SvgLength> items{kInitialItems, kGrowthItems};

  std::int32_t copyTo(SvgLengthList& copy) const noexcept;
};

}  // namespace svgfilter::svgread

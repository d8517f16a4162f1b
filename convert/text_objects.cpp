#include "convert/text_objects.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "convert/lengths.h"
#include "convert/object_records.h"
#include "convert/objects.h"
#include "convert/poly_draw_builder.h"
#include "platform/vector_kernel/descriptions.h"
#include "platform/vector_kernel/text_advance.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

using svgread::SvgLength;
using LengthList = GrowArray<SvgLength>;

// Keyword indexes the font block reads (keywords.h).
constexpr std::int32_t kFontWeightBold = 1;        // only the keyword; "700" stays normal
constexpr std::int32_t kFontStyleItalic = 1;       // not oblique
constexpr std::int32_t kTextDecorationUnderline = 1;
constexpr std::int32_t kTextAnchorMiddle = 1;
constexpr std::int32_t kTextAnchorEnd = 2;
constexpr std::int32_t kWritingModeTb = 5;

constexpr std::int32_t kBoldWeight = 700;
constexpr std::uint8_t kDefaultCharSet = 1;
constexpr std::int32_t kVerticalEscapement = 2700;
constexpr std::u16string_view kDefaultFace = u"Arial";
// The generic family under the name the kernel's font matching knows.
constexpr std::u16string_view kGenericSans = u"sans-serif";
constexpr std::u16string_view kGenericSansFace = u"sansserif";

bool isVertical(const svgread::SvgPresentation& block) { return block.writingMode == kWritingModeTb; }

// Tenths of a degree of the kernel for a rotate entry r (degrees clockwise
// on the page): (360 − r) × 10, cut toward zero.
std::int64_t rotateTenths(double degrees) { return truncateToInt32((360.0 - degrees) * 10.0); }

// What the matrix turns the page by, in the kernel's tenths. The angle is
// computed, not written, so it is rounded rather than cut: rotate(30) must
// give 300 whatever the last bit of its sine.
std::int64_t matrixTenths(const Matrix& matrix) { return truncateToInt32(std::round(matrix.rotationDegrees() * 10.0)); }

std::int32_t clampedEscapement(std::int64_t tenths) { return truncateToInt32(static_cast<double>(tenths)); }

std::int32_t alignmentFor(const ConverterState& state, const svgread::SvgPresentation& block) {
  std::int32_t alignment = vector::kTextAlignStart;
  if (block.textAnchor == kTextAnchorMiddle) alignment = vector::kTextAlignMiddle;
  if (block.textAnchor == kTextAnchorEnd) alignment = vector::kTextAlignEnd;
  vector::PenDescription pen{};
  vector::BrushDescription brush{};
  if (vector::describePen(state.paint.pen, pen) == kOk && vector::describeBrush(state.paint.brush, brush) == kOk &&
      pen.colour != brush.colour) {
    alignment |= vector::kTextFillAndOutline;
  }
  return alignment;
}

// The owner's font-size in pixels as a number (the paint state keeps it
// truncated), on a copy: a text drawn again through use converts it again.
double fontSizeOf(const svgread::SvgPresentation& block) {
  SvgLength size = block.fontSize;
  toPixels(size, LengthAxis::kVertical, LengthMode::kNonDirectional, 0, 0, 0);
  return size.value;
}

// How a run's lists are read: entries converted to pixels on copies, with
// the owner's font size and the root viewport.
class ListReader {
 public:
  explicit ListReader(const ConverterState& state) noexcept : state_(state) {}

  static std::int32_t count(const LengthList* list) { return list == nullptr ? 0 : list->count(); }
  static std::int32_t count(const GrowArray<double>* list) { return list == nullptr ? 0 : list->count(); }

  double x(const LengthList& list, std::int32_t k) const { return pixels(list[k], LengthAxis::kHorizontal); }
  double y(const LengthList& list, std::int32_t k) const { return pixels(list[k], LengthAxis::kVertical); }
  // The k-th entry, 0 past the list's end.
  double dx(const LengthList* list, std::int32_t k) const { return k < count(list) ? x(*list, k) : 0.0; }
  double dy(const LengthList* list, std::int32_t k) const { return k < count(list) ? y(*list, k) : 0.0; }

 private:
  double pixels(SvgLength length, LengthAxis axis) const {
    toPixels(length, axis, LengthMode::kDirectional, state_.paint.fontSize, state_.viewportWidth,
             state_.viewportHeight);
    return length.value;
  }

  const ConverterState& state_;
};

// Places one text object for `characters` at `at` and moves `position` to
// where text continues after it.
class TextObjectPlacer {
 public:
  TextObjectPlacer(ConverterState& state, const Matrix& matrix, const svgread::SvgPresentation& block)
      : state_(state), matrix_(matrix), vertical_(isVertical(block)) {
    record_ = startRecord<vector::TextRecord>(state, vector::kTextKind);
    record_.alignment = alignmentFor(state, block);
    record_.size = fontSizeOf(block) * matrix.lengthScale();
    record_.fontBlockSize = sizeof(vector::LogFont);
    record_.font = fontFor(block);
  }

  std::int32_t place(std::u16string_view characters, Point at, std::int64_t escapementTenths, Point& position) {
    record_.font.lfEscapement = clampedEscapement(escapementTenths - matrixTenths(matrix_));
    record_.position = toKernelPoint(matrix_, at);
    text_.assign(characters);
    record_.text = text_.data();
    const std::int32_t added = addPlacedObject(state_, vector::kTextKind, &record_);
    record_.text = nullptr;
    if (added != kOk) return added;
    position = at;
    const double reach = reachOfLastObject();
    (vertical_ ? position.y : position.x) += reach;
    return kOk;
  }

 private:
  // How far the object just added reaches along its baseline, in the text's
  // user units (the kernel measures on the page, where the font was scaled
  // by √|det|).
  double reachOfLastObject() {
    vector::DocumentPoint down{}, across{};
    if (vector::textAdvance(state_.drawing, state_.lastObject, down, across) != kOk) return 0.0;
    const double onPage = vertical_ ? down.y + record_.position.y : across.x - record_.position.x;
    const double scale = matrix_.lengthScale();
    const double reach = onPage / scale;
    return std::isfinite(reach) ? reach : 0.0;
  }

  ConverterState& state_;
  const Matrix& matrix_;
  const bool vertical_;
  vector::TextRecord record_;
  std::u16string text_;
};

bool placesPerCharacter(const RunPlacement& placement) {
  return std::max({ListReader::count(placement.x), ListReader::count(placement.y), ListReader::count(placement.dx),
                   ListReader::count(placement.dy), ListReader::count(placement.rotate)}) > 1;
}

std::int32_t addSingleObject(TextObjectPlacer& placer, const ListReader& lists, const RunPlacement& placement,
                             const svgread::SvgPresentation& block, std::u16string_view characters, Point& position) {
  Point at = position;
  if (ListReader::count(placement.x) > 0) at.x = lists.x(*placement.x, 0);
  if (ListReader::count(placement.y) > 0) at.y = lists.y(*placement.y, 0);
  at.x += lists.dx(placement.dx, 0);
  at.y += lists.dy(placement.dy, 0);
  std::int64_t escapement = placement.rotateReplacesWritingMode || !isVertical(block) ? 0 : kVerticalEscapement;
  if (ListReader::count(placement.rotate) > 0) {
    const std::int64_t turned = rotateTenths((*placement.rotate)[0]);
    escapement = placement.rotateReplacesWritingMode ? turned : escapement + turned;
  }
  return placer.place(characters, at, escapement, position);
}

// The length of the character at `offset`: a surrogate pair stays whole.
std::size_t characterLength(std::u16string_view text, std::size_t offset) {
  const bool pair = offset + 1 < text.size() && text[offset] >= 0xD800 && text[offset] <= 0xDBFF &&
                    text[offset + 1] >= 0xDC00 && text[offset + 1] <= 0xDFFF;
  return pair ? 2 : 1;
}

std::int32_t addObjectPerCharacter(TextObjectPlacer& placer, const ListReader& lists, const RunPlacement& placement,
                                   std::u16string_view characters, Point& position) {
  const std::int32_t xCount = ListReader::count(placement.x);
  const std::int32_t yCount = ListReader::count(placement.y);
  std::int32_t result = kOk;
  std::int32_t k = 0;
  for (std::size_t offset = 0; offset < characters.size(); ++k) {
    const std::size_t length = characterLength(characters, offset);
    Point at = position;
    if (k < xCount) at.x = lists.x(*placement.x, k);
    if (yCount > 0) at.y = lists.y(*placement.y, std::min(k, yCount - 1));
    at.x += lists.dx(placement.dx, k);
    at.y += lists.dy(placement.dy, k);
    const double rotate = k < ListReader::count(placement.rotate) ? (*placement.rotate)[k] : 0.0;
    result = placer.place(characters.substr(offset, length), at, rotateTenths(rotate), position);
    offset += length;
  }
  return result;
}

}  // namespace

vector::LogFont fontFor(const svgread::SvgPresentation& block) {
  vector::LogFont font{};
  font.lfWeight = block.fontWeight == kFontWeightBold ? kBoldWeight : 0;
  font.lfItalic = block.fontStyle == kFontStyleItalic ? 1 : 0;
  font.lfUnderline = block.textDecoration == kTextDecorationUnderline ? 1 : 0;
  font.lfCharSet = kDefaultCharSet;
  std::u16string face = block.fontFamily.empty() ? std::u16string(kDefaultFace)
                                                 : win32::utf8ToUtf16(block.fontFamily.view());
  if (face == kGenericSans) face = kGenericSansFace;
  std::size_t length = std::min(face.size(), std::size(font.lfFaceName) - 1);
  // A cut between the halves of a surrogate pair drops the pair.
  if (length > 0 && length < face.size() && face[length - 1] >= 0xD800 && face[length - 1] <= 0xDBFF) --length;
  std::copy_n(face.begin(), length, font.lfFaceName);
  return font;
}

std::int32_t addTextObjects(ConverterState& state, const Matrix& matrix, const svgread::SvgPresentation& block,
                            const RunPlacement& placement, std::u16string_view characters, Point& position) noexcept {
  try {
    TextObjectPlacer placer(state, matrix, block);
    const ListReader lists(state);
    if (!placesPerCharacter(placement)) return addSingleObject(placer, lists, placement, block, characters, position);
    return addObjectPerCharacter(placer, lists, placement, characters, position);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace svgfilter::convert

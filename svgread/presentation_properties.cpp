/*
 * Applies one property, given as text, to a presentation block. applyProperty finds the table row
 * by name and hands it to applyPresentationAttribute, which checks the row's version gate before
 * calling its reader. The readers here tell the forms of a value apart, trying keywords first
 * where there are any, and several record the form in a kind field beside the value.
 */
#include "svgread/presentation_properties.h"

#include "svgfilter/result_codes.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {
namespace property_readers {
namespace {

// Only the match matters to the callers, so the index found is thrown away.
bool isKeyword(std::string_view value, KeywordTable keyword) noexcept {
  std::int32_t unused = 0;
  return lookupKeyword(value, keyword, unused) == kOk;
}

// dominant-baseline: the last index that version 1.0 knows ("mathematical"),
// and the one that later versions no longer know ("autosense-script").
constexpr std::int32_t kLastDominantBaselineOf1_0 = 7;
constexpr std::int32_t kAutosenseScript = 1;
// text-anchor: "normal" is read as "start".
constexpr std::int32_t kTextAnchorNormal = 3;
constexpr std::int32_t kTextAnchorStart = 0;

}  // namespace

std::int32_t strokeDasharray(std::string_view value, SvgPresentation& block, double) noexcept {
  if (!isKeyword(value, kNoneKeyword)) return parseLengthList(value, block.strokeDasharray);
  // The block may hold dashes copied from the parent, so "none" must drop the items as well as set
  // the kind.
  block.strokeDasharray.items.release();
  block.strokeDasharray.kind = kLengthListNone;
  return kOk;
}

// The order decides the meaning: a keyword wins, then a url reference, and whatever is left is
// taken as a profile name. A name spelled like a keyword can therefore not be given.
std::int32_t colorProfile(std::string_view value, SvgPresentation& block, double) noexcept {
  std::int32_t kind = 0;
  if (lookupKeyword(value, kColorProfileKeywords, kind) == kOk) {
    block.colorProfileKind = kind;
    block.colorProfileId.reset();
    return kOk;
  }
  if (startsWithIgnoringCase(value, kUrlPrefix)) {
    const std::int32_t result = parseUrlRef(value.substr(kUrlPrefix.size()), block.colorProfileId);
    // The kind changes only once the reference has been read, so a failure leaves the previous
    // kind in force.
    if (result == kOk) block.colorProfileKind = kColorProfileReference;
    return result;
  }
  const std::int32_t result = copyText(value, Trim::kYes, block.colorProfileName);
  if (result == kOk) block.colorProfileKind = kColorProfileName;
  return result;
}

std::int32_t fontFamily(std::string_view value, SvgPresentation& block, double) noexcept {
  return copyText(value, Trim::kYes, block.fontFamily);
}

// "none" changes the kind alone and leaves the old number in fontSizeAdjust, so the number means
// something only while the kind is kValueKind.
std::int32_t fontSizeAdjust(std::string_view value, SvgPresentation& block, double) noexcept {
  if (isKeyword(value, kNoneKeyword)) {
    block.fontSizeAdjustKind = kKeywordKind;
    return kOk;
  }
  const std::int32_t result = readNumberProperty(value, block.fontSizeAdjust);
  if (result == kOk) block.fontSizeAdjustKind = kValueKind;
  return result;
}

// The shorthand is not split into its parts: a value that names no system
// font is kept whole.
std::int32_t font(std::string_view value, SvgPresentation& block, double) noexcept {
  if (lookupKeyword(value, kSystemFontKeywords, block.font) == kOk) return kOk;
  return copyText(value, Trim::kYes, block.fontText);
}

std::int32_t textAnchor(std::string_view value, SvgPresentation& block, double) noexcept {
  std::int32_t anchor = 0;
  const std::int32_t result = lookupKeyword(value, kTextAnchorKeywords, anchor);
  if (result != kOk) return result;
  // The index passes through a local so that 3 is never stored: "normal" arrives as 3 and is
  // written as 0, while the other indexes are kept as they are.
  block.textAnchor = anchor == kTextAnchorNormal ? kTextAnchorStart : anchor;
  return kOk;
}

// SVG 1.0 knows the values up to "mathematical"; later versions dropped
// "autosense-script" and added the rest.
std::int32_t dominantBaseline(std::string_view value, SvgPresentation& block, double version) noexcept {
  std::int32_t baseline = 0;
  const std::int32_t result = lookupKeyword(value, kDominantBaselineKeywords, baseline);
  if (result != kOk) return result;
  // Index 1 passes in version 1.0, since 1 <= 7, and is refused in later versions; index 8 is
  // refused in 1.0 and passes later.
  const bool known = isVersion1_0(version) ? baseline <= kLastDominantBaselineOf1_0 : baseline != kAutosenseScript;
  if (!known) return kBadValue;
  block.dominantBaseline = baseline;
  return kOk;
}

// A keyword, else a length (so "-3" is a length in user units), else a plain
// number (as "5.", whose '.' is no unit).
std::int32_t baselineShift(std::string_view value, SvgPresentation& block, double) noexcept {
  std::int32_t kind = 0;
  if (lookupKeyword(value, kBaselineShiftKeywords, kind) == kOk) {
    block.baselineShiftKind = kind;
    return kOk;
  }
  if (parseLength(value, block.baselineShiftLength) == kOk) {
    block.baselineShiftKind = kBaselineShiftLength;
    return kOk;
  }
  // Whatever code the number reader gives, the caller sees kBadValue, as the text has then failed
  // in all three forms.
  if (readNumberProperty(value, block.baselineShiftNumber) != kOk) return kBadValue;
  // The keyword and length branches do not reset this flag, so baselineShiftKind is what tells
  // which form was read last.
  block.baselineShiftNumberSet = 1;
  block.baselineShiftKind = kBaselineShiftNumber;
  return kOk;
}

std::int32_t glyphOrientationVertical(std::string_view value, SvgPresentation& block, double) noexcept {
  if (isKeyword(value, kAutoKeyword)) {
    block.glyphOrientationVerticalKind = kKeywordKind;
    return kOk;
  }
  return parseAngle(value, block.glyphOrientationVertical);
}

}  // namespace property_readers

std::int32_t applyPresentationAttribute(const PresentationProperty& row, std::string_view text, SvgPresentation& block,
                                        double version) noexcept {
  // Outside the row's versions the attribute counts as unknown, and its reader is not called, so
  // the block stays as it was.
  if (!versionAllows(row.gate, version)) return kUnknownAttribute;
  // A row without a reader accepts any text: the value is neither checked nor stored, and the
  // result is kOk.
  return row.read == nullptr ? kOk : row.read(text, block, version);
}

std::int32_t applyProperty(std::string_view name, std::string_view value, SvgPresentation& block,
                           double version) noexcept {
  for (const PresentationProperty& row : kPresentationProperties) {
    if (!equalsIgnoringCase(name, row.name)) continue;
    // The form is tested here and not in applyPresentationAttribute, so a caller that passes such
    // a row directly still gets it applied.
    if (row.form == PropertyForm::kAttributeOnly) return kUnknownAttribute;
    return applyPresentationAttribute(row, value, block, version);
  }
  return kUnknownAttribute;
}

}  // namespace svgfilter::svgread

/*
 * Sorts a colour or paint text into one of its stored forms, trying the narrow forms first and
 * falling back to unchecked keyword text. parsePaint and readStopColor handle the texts that are
 * not plain colours and pass the rest to parseColor, which in turn tries parseRgb. A form that
 * needs no text releases the old one, so no stale string stays behind.
 */
#include "svgread/color.h"

#include <array>

#include "svgfilter/result_codes.h"
#include "svgread/keywords.h"
#include "svgread/length.h"
#include "svgread/text_scan.h"
#include "svgread/text_values.h"

namespace svgfilter::svgread {
namespace {

constexpr std::string_view kRgbPrefix = "rgb(";

std::int32_t keepText(std::string_view text, SvgColorForm form, SvgColor& color) noexcept {
  // The text is assigned before the form changes, so a failed allocation leaves the old form in
  // place.
  if (color.text.assign(text) != kOk) return kNoMemory;
  color.form = form;
  return kOk;
}

}  // namespace

std::int32_t parseRgb(std::string_view text, SvgColor& color) noexcept {
  if (!startsWithIgnoringCase(text, kRgbPrefix) || !text.ends_with(')')) return kBadValue;
  std::array<SvgNumberPercent*, 3> components = {&color.red, &color.green, &color.blue};
  // Components are parsed into a local array, so that a bad third one cannot leave red and green
  // already overwritten.
  std::array<SvgNumberPercent, 3> parsed{};
  std::size_t count = 0;
  TokenCursor tokens(text.substr(kRgbPrefix.size()), ",)");
  for (std::string_view token; tokens.next(token);) {
    // Checked before parsing, since a fourth component would be written past the array.
    if (count == parsed.size()) return kBadValue;
    const std::int32_t result = parseNumberPercent(token, parsed[count]);
    if (result != kOk) return result;
    ++count;
  }
  if (count == 0) return kBadValue;
  // "rgb(10,20)" sets red and green and leaves blue as it was.
  for (std::size_t i = 0; i < count; ++i) *components[i] = parsed[i];
  color.form = SvgColorForm::kRgb;
  color.text.reset();
  return kOk;
}

std::int32_t parseColor(std::string_view text, SvgColor& color) noexcept {
  if (text.starts_with('#')) return keepText(text, SvgColorForm::kHex, color);
  // The failure code is dropped on purpose: "rgb(1,2,3,4)" goes on as keyword text.
  if (parseRgb(text, color) == kOk) return kOk;
  return keepText(text, SvgColorForm::kKeyword, color);
}

std::int32_t parsePaint(std::string_view text, SvgPaint& paint) noexcept {
  paint.type = kPaintColor;
  std::int32_t keyword = 0;
  if (lookupKeyword(text, kPaintKeywords, keyword) == kOk) {
    paint.type = keyword == 0 ? kPaintNone : kPaintCurrentColor;
    paint.color.text.reset();
    return kOk;
  }
  if (startsWithIgnoringCase(text, kUrlPrefix)) {
    const std::int32_t result = parseUrlRef(text.substr(kUrlPrefix.size()), paint.color.text);
    if (result == kOk) paint.type = kPaintReference;
    return result;
  }
  return parseColor(text, paint.color);
}

std::int32_t readStopColor(std::string_view text, SvgPaint& paint) noexcept {
  std::int32_t keyword = 0;
  if (lookupKeyword(text, kCurrentColorKeyword, keyword) == kOk) {
    paint.type = kStopCurrentColor;
    paint.color.text.reset();
    return kOk;
  }
  const std::int32_t result = parseColor(text, paint.color);
  // Set only after success, unlike in parsePaint, so a failure keeps the old type.
  if (result == kOk) paint.type = kStopColor;
  return result;
}

}  // namespace svgfilter::svgread

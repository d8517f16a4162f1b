/*
 * Splits the text into a number and a unit by hand, so that "+90" or "1e3" fails, and stores the
 * angle only once both parts are valid.
 */
#include "svgread/angle.h"

#include "svgfilter/result_codes.h"
#include "svgread/keywords.h"
#include "svgread/number.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {

// parseAngle casts the keyword's index straight to SvgAngleUnit, so the table and the enum must
// keep the same order.
static_assert(kAngleUnitKeywords[static_cast<std::size_t>(SvgAngleUnit::kGrad)] == "grad" &&
              kAngleUnitKeywords[static_cast<std::size_t>(SvgAngleUnit::kRad)] == "rad");

std::int32_t parseAngle(std::string_view text, SvgAngle& angle) noexcept {
  text = trimView(text);
  if (text.empty()) return kBadValue;
  std::size_t end = text.starts_with('-') ? 1 : 0;
  bool hasDigit = false;
  bool hasPoint = false;
  // In "1.5.2" the second point ends the number, and ".2" then fails as a unit.
  for (; end < text.size(); ++end) {
    if (isDigit(text[end])) {
      hasDigit = true;
    } else if (text[end] == '.' && !hasPoint) {
      hasPoint = true;
    } else {
      break;
    }
  }
  if (!hasDigit) return kBadValue;
  std::int32_t unit = 0;
  const std::string_view suffix = text.substr(end);
  if (!suffix.empty() && lookupKeyword(suffix, kAngleUnitKeywords, unit) != kOk) return kBadValue;
  angle = {toNumber(text.substr(0, end)), static_cast<SvgAngleUnit>(unit)};
  return kOk;
}

}  // namespace svgfilter::svgread

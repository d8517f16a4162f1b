/*
 * Turns keyword text into its position in whatever table the caller passes.
 */
#include "svgread/keywords.h"

#include "svgfilter/result_codes.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {

std::int32_t lookupKeyword(std::string_view text, KeywordTable table, std::int32_t& index) noexcept {
  const std::string_view keyword = trimView(text);
  if (keyword.empty()) return kBadValue;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // For example, " Hidden " looked up in kVisibilityKeywords is trimmed to "Hidden" and yields
    // 1.
    if (equalsIgnoringCase(keyword, table[i])) {
      index = static_cast<std::int32_t>(i);
      return kOk;
    }
  }
  return kBadValue;
}

}  // namespace svgfilter::svgread

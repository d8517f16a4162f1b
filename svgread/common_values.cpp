/*
 * Reads attribute values that need checks beyond a keyword lookup: sets of features, language
 * lists and XLink keywords whose permitted values depend on the SVG version. Each function works
 * on a local and writes the caller's variable only at the end, so a rejected text changes nothing.
 */
#include "svgread/common_values.h"

#include <utility>

#include "svgfilter/result_codes.h"
#include "svgread/keywords.h"
#include "svgread/svg_version.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {
namespace {

// Positions in the XLink keyword tables; reordering those tables means changing these too.
constexpr std::int32_t kXlinkTypeSimple = 0;
constexpr std::int32_t kXlinkShowEmbed = 0;
constexpr std::int32_t kXlinkShowOther = 1;

}  // namespace

std::int32_t readFeatures(std::string_view text, std::uint32_t& bits) noexcept {
  std::uint32_t read = 0;
  TokenCursor tokens(text, kWhiteSpace);
  for (std::string_view token; tokens.next(token);) {
    std::int32_t feature = 0;
    if (lookupKeyword(token, kFeatureStrings, feature) != kOk) return kBadValue;
    // The first and third features together give 1 | 4 = 5. The table's 11 entries keep the shift
    // well inside 32 bits.
    const std::uint32_t bit = 1u << feature;
    if ((read & bit) != 0) return kBadValue;
    read |= bit;
  }
  bits = read;
  return kOk;
}

std::int32_t readLanguages(std::string_view text, ByteString& languages) noexcept {
  ByteString joined;
  TokenCursor tokens(text, ",");
  for (std::string_view token; tokens.next(token);) {
    const std::string_view language = trimView(token);
    if (language.empty()) return kBadValue;
    // A null string marks the first language, which gets no space before it.
    if (!joined.isNull() && joined.append(" ") != kOk) return kNoMemory;
    if (joined.append(language) != kOk) return kNoMemory;
  }
  if (!joined.isNull()) languages = std::move(joined);
  return kOk;
}

std::int32_t readXlinkType(std::string_view text, double version, std::int32_t& type) noexcept {
  std::int32_t read = 0;
  const std::int32_t result = lookupKeyword(text, kXlinkTypeKeywords, read);
  if (result != kOk) return result;
  if (isVersion1_1(version) && read != kXlinkTypeSimple) return kBadValue;
  type = read;
  return kOk;
}

std::int32_t readXlinkShow(std::string_view text, double version, std::int32_t& show) noexcept {
  std::int32_t read = 0;
  const std::int32_t result = lookupKeyword(text, kXlinkShowKeywords, read);
  if (result != kOk) return result;
  // Each version rule applies to its own version only; any other version accepts every keyword in
  // the table.
  if ((isVersion1_0(version) && read != kXlinkShowEmbed) || (isVersion1_1(version) && read != kXlinkShowOther)) {
    return kBadValue;
  }
  show = read;
  return kOk;
}

}  // namespace svgfilter::svgread

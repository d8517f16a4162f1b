/*
 * Reads a style element into its record: first the attributes, through one rule table, then the
 * text content as the sheet. readStyle stops at the first failure, so the sheet is captured only
 * after the attributes, the required type among them, have been accepted. The media value passes
 * through parseMedia, which folds its keywords into one bit set.
 */
#include "svgread/style_element.h"

#include "svgread/attribute_families.h"
#include "svgread/element_reading.h"
#include "svgread/required_attributes.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {

namespace {

// Takes an index into kMediaKeywords. "print" (4) gives 1 << 4 = 16; "all" (9) gives kAllMedia =
// 511 instead of 1 << 9 = 512, so it must stay the last entry.
constexpr std::uint32_t mediaBits(std::int32_t keyword) noexcept {
  return keyword == static_cast<std::int32_t>(kMediaKeywords.size()) - 1 ? kAllMedia : 1u << keyword;
}

std::int32_t readSheetType(std::string_view text, std::int32_t& type) noexcept {
  return lookupKeyword(text, kStyleSheetTypeKeywords, type);
}

// Given both to the rule for type and to readWithRequired; the two must agree for a missing type
// to be noticed.
constexpr std::uint32_t kTypeMark = 1;
using StyleReading = RequiredReading<SvgStyleRecord>;
// id and xml:base as everywhere; no other xml: name, no class, no style.
constexpr auto kStyleRules = concatRules(
    families::kBase<StyleReading>,
    std::array{keywordRule<&SvgStyleRecord::xmlSpace, kStylePreserveKeyword, StyleReading>(
                   "xml:space", NameMatch::kLocalNameIgnoringCase),
               requiredFieldRule<SvgStyleRecord, kTypeMark, &SvgStyleRecord::type, readSheetType>("type"),
               fieldRule<&SvgStyleRecord::media, parseMedia, StyleReading>("media")});

}  // namespace

std::int32_t parseMedia(std::string_view text, std::uint32_t& media) noexcept {
  std::uint32_t bits = 0;
  TokenCursor tokens(text, kListSeparators);
  for (std::string_view token; tokens.next(token);) {
    std::int32_t keyword = 0;
    if (lookupKeyword(token, kMediaKeywords, keyword) != kOk) return kBadValue;
    const std::uint32_t named = mediaBits(keyword);
    // Without the exemption for "all", "print,all" would fail because 16 & 511 is not 0; with it
    // the result is 511. "print,print" fails at its second token.
    if (named != kAllMedia && (bits & named) != 0) return kBadValue;
    bits |= named;
  }
  media = bits;
  return kOk;
}

std::int32_t readStyle(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  std::int32_t result = kOk;
  SvgStyleRecord* record = startElement<SvgStyleRecord>(context, kStyleElement, result);
  if (record == nullptr) return result;
  result = readWithRequired(element, context, *record, kStyleRules, kTypeMark);
  if (result != kOk) return result;
  result = captureText(context, element, record->sheet);
  if (result != kOk) return result;
  // An empty-element tag has no text content at all, unlike <style></style>,
  // whose empty text run still gives a marker.
  return record->sheet.isNull() ? kMissing : kOk;
}

}  // namespace svgfilter::svgread

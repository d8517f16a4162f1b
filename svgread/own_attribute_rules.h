// Rules for the own attributes of the text, font and SVG 1.2 elements. These
// elements reject an empty value of their own attributes with kMissing
// before its reader sees it (the common families keep their own rules);
// the x of tspan and altGlyph, which pass an empty value on, use fieldRule.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win32/byte_string.h"
#include "svgfilter/result_codes.h"
#include "svgread/attribute_rules.h"
#include "svgread/number.h"
#include "svgread/svg_version.h"
#include "svgread/text_values.h"

namespace svgfilter::svgread {

namespace own_readers {

template <typename Record, AttributeReader<Record> Read>
std::int32_t rejectEmpty(SvgLoadContext& context, Record& record, std::string_view text) noexcept {
  if (text.empty()) return kMissing;
  return Read(context, record, text);
}

// A plain number: checkNumber, then the value of toNumber.
inline std::int32_t number(std::string_view text, double& value) noexcept { return readNumberProperty(text, value); }

// A text copied without white space at either end.
inline std::int32_t trimmedText(std::string_view text, ByteString& value) noexcept {
  return copyText(text, Trim::kYes, value);
}

}  // namespace own_readers

// An own attribute read by a value parser into one field:
//   ownRule<&SvgGlyphRecord::d, parsePathData>("d")
template <auto Field, auto Parse, typename Record = typename detail::MemberOf<decltype(Field)>::Type>
consteval AttributeRule<Record> ownRule(std::string_view name, NameMatch match = NameMatch::kExact) {
  return {.name = name, .match = match, .read = &own_readers::rejectEmpty<Record, &readField<Record, Field, Parse>>};
}

// An own keyword attribute.
template <auto Field, const auto& Table, typename Record = typename detail::MemberOf<decltype(Field)>::Type>
consteval AttributeRule<Record> ownKeywordRule(std::string_view name, NameMatch match = NameMatch::kExact) {
  return {
      .name = name, .match = match, .read = &own_readers::rejectEmpty<Record, &readKeywordField<Record, Field, Table>>};
}

template <auto Field>
consteval auto ownNumberRule(std::string_view name, NameMatch match = NameMatch::kExact) {
  return ownRule<Field, own_readers::number>(name, match);
}

template <auto Field>
consteval auto ownTextRule(std::string_view name) {
  return ownRule<Field, own_readers::trimmedText>(name);
}

// A word list, stored re-joined with single spaces.
template <auto Field>
consteval auto ownWordListRule(std::string_view name) {
  return ownRule<Field, joinList>(name);
}

// The rule, known only in documents of version 1.1.
template <typename Record>
consteval AttributeRule<Record> onlyInVersion1_1(AttributeRule<Record> rule) {
  rule.gate = VersionGate::kOnlyVersion1_1;
  return rule;
}

}  // namespace svgfilter::svgread

// Element readers as data. An element's attributes are read by one generic
// loop over an ordered list of rules; each rule names an attribute (or a
// prefix), says how the name matches, whether a second reading is an error,
// in which versions the name is known, and which reader stores the value
// into the element's record. Rule lists are built at compile time from the
// shared families (attribute_families.h, presentation_groups.h,
// skipped_names.h) and the element's own rules:
//
//   struct SvgRectRecord { std::int32_t xmlSpace; ...; SvgLength x; ... };
//   constexpr auto kRectRules = concatRules(
//       families::kCore<SvgRectRecord>, families::kConditional<SvgRectRecord>, ...,
//       std::array{fieldRule<&SvgRectRecord::x, parseLength>("x"), ...},
//       families::kGraphicalEvents<SvgRectRecord>, families::kColour<SvgRectRecord>, ...);
//   std::int32_t result = readAttributes(element, context, record, kRectRules);
//
// A family reads the record through fixed member names (xmlSpace, xmlLang,
// xmlBase, externalResourcesRequired, requiredFeatures, systemLanguage,
// transform, presentation, xlink, href), so composing a family into a record
// that lacks its fields does not compile.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "svgfilter/result_codes.h"
#include "svgread/keywords.h"
#include "svgread/load_context.h"
#include "svgread/svg_version.h"
#include "svgread/text_scan.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// How an attribute name is compared with a rule's name.
enum class NameMatch : std::uint8_t {
  kExact,                  // byte for byte
  kIgnoringCase,           // ASCII letters in any case ("ID" is id)
  kPrefix,                 // the name begins with the rule's name, byte for byte
  kLocalNameIgnoringCase,  // the rule's name up to its ':' exactly, the rest in any case ("xml:SPACE")
};

// Whether reading the name a second time fails with -774.
enum class Repeat : std::uint8_t { kChecked, kUnchecked };

// Stores the attribute text into the record; 1 or a failure code.
template <typename Record>
using AttributeReader = std::int32_t (*)(SvgLoadContext& context, Record& record, std::string_view text) noexcept;

template <typename Record>
struct AttributeRule {
  std::string_view name;
  NameMatch match = NameMatch::kExact;
  AttributeReader<Record> read = nullptr;  // null: accepted, value not read
  Repeat repeat = Repeat::kChecked;
  VersionGate gate = VersionGate::kAnyVersion;  // outside it the rule does not match
};

// Whether `name` matches the rule's name under `match`.
bool attributeNameMatches(std::string_view name, std::string_view ruleName, NameMatch match) noexcept;

namespace detail {

template <typename Member>
struct MemberOf;
template <typename Field, typename Record>
struct MemberOf<Field Record::*> {
  using Type = Record;
};

}  // namespace detail

// The families in order as one list. A name that two whole-name rules
// share would leave the second unreachable and does not compile.
template <typename Record, std::size_t... Sizes>
consteval auto concatRules(const std::array<AttributeRule<Record>, Sizes>&... families) {
  std::array<AttributeRule<Record>, (Sizes + ... + 0)> rules{};
  std::size_t next = 0;
  const auto append = [&](const auto& family) {
    for (const AttributeRule<Record>& rule : family) rules[next++] = rule;
  };
  (append(families), ...);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    for (std::size_t j = i + 1; j < rules.size(); ++j) {
      const bool wholeNames = rules[i].match != NameMatch::kPrefix && rules[j].match != NameMatch::kPrefix;
      if (wholeNames && equalsIgnoringCase(rules[i].name, rules[j].name)) throw "an attribute name is listed twice";
    }
  }
  return rules;
}

// A reader that stores `Parse(text, record.*Field)`, for any value parser of
// that form (parseLength, parseTransformList, parseViewBox, ...).
template <typename Record, auto Field, auto Parse>
std::int32_t readField(SvgLoadContext&, Record& record, std::string_view text) noexcept {
  return Parse(text, record.*Field);
}

// A reader that stores the index of the text in a keyword table.
template <typename Record, auto Field, const auto& Table>
std::int32_t readKeywordField(SvgLoadContext&, Record& record, std::string_view text) noexcept {
  return lookupKeyword(text, Table, record.*Field);
}

// An element's own attribute read by a value parser into one field:
//   fieldRule<&SvgRectRecord::x, parseLength>("x")
// Give Record when the field sits in a base of the record.
template <auto Field, auto Parse, typename Record = typename detail::MemberOf<decltype(Field)>::Type>
consteval AttributeRule<Record> fieldRule(std::string_view name, NameMatch match = NameMatch::kExact) {
  return {.name = name, .match = match, .read = &readField<Record, Field, Parse>};
}

// An element's own keyword attribute:
//   keywordRule<&SvgPatternRecord::patternUnits, kUnitsKeywords>("patternUnits")
template <auto Field, const auto& Table, typename Record = typename detail::MemberOf<decltype(Field)>::Type>
consteval AttributeRule<Record> keywordRule(std::string_view name, NameMatch match = NameMatch::kExact) {
  return {.name = name, .match = match, .read = &readKeywordField<Record, Field, Table>};
}

// Reads every attribute of the element in document order: the first rule
// that matches its name reads it. A rule checked for repetition that has
// already read a name fails with kRepeatedAttribute; a name that no rule
// matches fails with kUnknownAttribute. The first result other than kOk
// ends the loop and is returned; later attributes are not read.
template <typename Record, std::size_t Count>
std::int32_t readAttributes(const XmlReader::Element& element, SvgLoadContext& context, Record& record,
                            const std::array<AttributeRule<Record>, Count>& rules) noexcept {
  std::bitset<Count> read;
  for (const auto& attribute : element.attributes()) {
    const std::string_view name = attribute->GetName();
    std::size_t index = 0;
    while (index < Count && !(versionAllows(rules[index].gate, context.svgVersion) &&
                              attributeNameMatches(name, rules[index].name, rules[index].match))) {
      ++index;
    }
    if (index == Count) return kUnknownAttribute;
    const AttributeRule<Record>& rule = rules[index];
    if (rule.repeat == Repeat::kChecked) {
      if (read[index]) return kRepeatedAttribute;
      read[index] = true;
    }
    if (rule.read == nullptr) continue;
    std::string text;
    try {
      text = attribute->GetText();
    } catch (const std::bad_alloc&) {
      return kNoMemory;
    }
    const std::int32_t result = rule.read(context, record, text);
    if (result != kOk) return result;
  }
  return kOk;
}

}  // namespace svgfilter::svgread

// Elements with required attributes. A required attribute counts as given
// when the attribute loop read it. The loop stops at its first failure, so
// a required attribute behind that failure was not read and is missing:
// kMissingAttribute then replaces the loop's result, except kNoMemory, which
// says why the loop did not get that far. The loop keeps its own flags to
// itself, so the rules of required attributes mark a reading frame around
// the record instead:
//
//   using StopReading = RequiredReading<SvgStopRecord>;
//   constexpr auto kStopRules = concatRules(families::kBase<StopReading>, ...,
//       std::array{requiredFieldRule<SvgStopRecord, 1, &SvgStopRecord::offset, parseLength>("offset")});
//   ... readElementWithRequired<SvgStopRecord, kStopElement, kStopRules, 1>(context, element);
//
// The frame lives only while the loop runs, so the records keep exactly
// their documented fields.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "svgfilter/result_codes.h"
#include "svgread/attribute_rules.h"
#include "svgread/element_start.h"
#include "svgread/element_types.h"
#include "svgread/load_context.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// The record being read, with one mark bit per required attribute read.
template <typename Record>
struct RequiredReading : Record {
  RequiredReading() noexcept = default;
  // Takes the record over without building a default one first.
  explicit RequiredReading(Record&& record) noexcept : Record(std::move(record)) {}
  std::uint32_t marks = 0;
};

// Marks the attribute as read (also when its value is then rejected, which
// fails the element with the value's own code) and stores Parse(text).
template <typename Record, std::uint32_t Mark, auto Field, auto Parse>
std::int32_t readRequiredField(SvgLoadContext&, RequiredReading<Record>& reading, std::string_view text) noexcept {
  reading.marks |= Mark;
  return Parse(text, reading.*Field);
}

// A required attribute read by a value parser into one field of Record;
// Mark is its bit among the element's required attributes.
template <typename Record, std::uint32_t Mark, auto Field, auto Parse>
consteval AttributeRule<RequiredReading<Record>> requiredFieldRule(std::string_view name) {
  return {.name = name, .read = &readRequiredField<Record, Mark, Field, Parse>};
}

// Runs the attribute loop over `record` with `rules`: the loop's result, or
// kMissingAttribute in its place when a mark of `required` was not set.
template <typename Record, std::size_t Count>
std::int32_t readWithRequired(const XmlReader::Element& element, SvgLoadContext& context, Record& record,
                              const std::array<AttributeRule<RequiredReading<Record>>, Count>& rules,
                              std::uint32_t required) noexcept {
  RequiredReading<Record> reading(std::move(record));
  const std::int32_t result = readAttributes(element, context, reading, rules);
  record = std::move(static_cast<Record&>(reading));
  if (result == kNoMemory || (reading.marks & required) == required) return result;
  return kMissingAttribute;
}

// The reader of elements of `Type` into a Record with `Rules`, whose
// required attributes set the marks of `Required`.
template <typename Record, SvgElementType Type, const auto& Rules, std::uint32_t Required>
std::int32_t readElementWithRequired(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  std::int32_t result = kOk;
  Record* record = startElement<Record>(context, Type, result);
  if (record == nullptr) return result;
  return readWithRequired(element, context, *record, Rules, Required);
}

}  // namespace svgfilter::svgread

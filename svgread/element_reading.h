// The reader of an element described by data, as the text, font and SVG 1.2
// elements use it: the entry's type and a fresh record (with its inherited
// presentation block), the record's defaults that need memory, the
// attribute loop over the element's rule list, and for records with a
// `text` member the capture of the element's text content.
#pragma once

#include <concepts>
#include <cstdint>
#include <new>
#include <string>

#include "platform/win32/byte_string.h"
#include "svgfilter/result_codes.h"
#include "svgread/attribute_rules.h"
#include "svgread/element_start.h"
#include "svgread/load_context.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// Defaults that allocate (one-entry lists, default texts) are set by a
// function setDefaults(Record&) found next to the record: kOk or kNoMemory.
template <typename Record>
concept HasAllocatedDefaults = requires(Record& record) {
  { setDefaults(record) } -> std::same_as<std::int32_t>;
};

// A record with a `text` member stores the element's text content.
template <typename Record>
concept CapturesText = requires(Record& record) {
  { record.text } -> std::same_as<ByteString&>;
};

// Stores the marker encoding of the element's text content (white space
// kept as written when the load's xml:space is preserve); a content without
// any text leaves `text` null. kOk, or kNoMemory also when the load's text
// budget is spent.
inline std::int32_t captureText(SvgLoadContext& context, const XmlReader::Element& element,
                                ByteString& text) noexcept {
  try {
    const std::string content = element.GetText(context.xmlSpace == 1);
    if (content.empty()) return kOk;
    if (static_cast<std::int64_t>(content.size()) > context.textBudget) return kNoMemory;
    context.textBudget -= static_cast<std::int64_t>(content.size());
    return text.assign(content);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

// The reader of elements of `Type` into a Record with `Rules`. The text is
// captured only when every attribute was read; on a failure the record
// keeps what was stored and is released with the element table.
template <typename Record, SvgElementType Type, const auto& Rules>
std::int32_t readElement(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  std::int32_t result = kOk;
  Record* record = startElement<Record>(context, Type, result);
  if (record == nullptr) return result;
  if constexpr (HasAllocatedDefaults<Record>) {
    result = setDefaults(*record);
    if (result != kOk) return result;
  }
  result = readAttributes(element, context, *record, Rules);
  if constexpr (CapturesText<Record>) {
    if (result == kOk) result = captureText(context, element, record->text);
  }
  return result;
}

}  // namespace svgfilter::svgread

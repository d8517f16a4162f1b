// The first steps of every element reader: the entry's type, a fresh record,
// and the record's presentation block (for records that carry one) as a deep
// copy of the parent entry's block, or the defaults when the parent has none,
// when there is no parent, and always for an svg element.
#pragma once

#include <concepts>
#include <cstdint>

#include "svgfilter/result_codes.h"
#include "svgread/element_types.h"
#include "svgread/load_context.h"
#include "svgread/presentation.h"

namespace svgfilter::svgread {

// A record carries a presentation block when it has a member of that name;
// exactly the records of the elements that pass properties on have one.
template <typename Record>
concept HasPresentation = requires(Record& record) {
  { record.presentation } -> std::same_as<SvgPresentation&>;
};

// Sets the current entry's type and gives it a value-initialised Record
// with its presentation block set up. The record, or null with `result`
// kNoMemory.
template <typename Record>
Record* startElement(SvgLoadContext& context, SvgElementType type, std::int32_t& result) noexcept {
  SvgElementEntry& entry = context.currentEntry();
  entry.type = type;
  Record* record = entry.record.create<Record>();
  result = record == nullptr ? kNoMemory : kOk;
  if constexpr (HasPresentation<Record>) {
    if (record != nullptr) {
      const SvgPresentation* inherited = nullptr;
      if (type != kSvgElement && entry.parent >= 0) inherited = context.elements[entry.parent].record.presentation();
      result = inherited != nullptr ? copyPresentation(*inherited, record->presentation)
                                    : initPresentation(record->presentation);
    }
  }
  return result == kOk ? record : nullptr;
}

}  // namespace svgfilter::svgread

// Reading small documents with the production element readers, and short
// text forms of the values the structure and shape records hold.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "svgread/element_entry.h"
#include "svgread/load_context.h"
#include "svgread/values.h"

namespace svgfilter::svgread::testing {

// Writes `content` after an XML declaration to a file named after the
// running test and reads it with elementReaders().
std::int32_t readSvgText(SvgLoadContext& context, std::string_view content);

// The record of entry `index` when it is a Record, else null (with a
// failure reported).
template <typename Record>
const Record* recordAt(const SvgLoadContext& context, std::int32_t index) {
  if (index >= context.elementCount) {
    ADD_FAILURE() << "no entry " << index;
    return nullptr;
  }
  const Record* record = context.elements[index].record.get<Record>();
  if (record == nullptr) ADD_FAILURE() << "entry " << index << " holds another record";
  return record;
}

// "<value><suffix>": "10px", "50%", "3" (user units), "0in".
std::string describe(const SvgLength& length);
// "minX minY width height".
std::string describe(const SvgViewBox& viewBox);

}  // namespace svgfilter::svgread::testing

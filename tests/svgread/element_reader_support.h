// Reading small documents through the production element readers, with a
// stand-in for the root svg element (so that these tests do not depend on
// how the root's own reader evolves): it reads version into the document
// version, xml:space into the load's setting, and every presentation
// attribute into its block, which the children inherit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "svgread/element_types.h"
#include "svgread/load_context.h"
#include "svgread/position_lists.h"
#include "svgread/values.h"

namespace svgfilter::svgread::testing {

// Writes "<?xml version="1.0"?>" and `content` to a file named after the
// running test and `name`, and reads it. The load's result.
std::int32_t readSvg(SvgLoadContext& context, std::string_view content, std::string_view name = "doc");

// The record of entry `index` as a Record; fails the test (and returns a
// default record) when the entry holds another type.
template <typename Record>
const Record& recordAt(const SvgLoadContext& context, std::int32_t index) {
  static const Record kNone{};
  if (index >= context.elementCount) {
    ADD_FAILURE() << "no entry " << index;
    return kNone;
  }
  const Record* record = context.elements[index].record.get<Record>();
  if (record == nullptr) {
    ADD_FAILURE() << "entry " << index << " holds another record type";
    return kNone;
  }
  return *record;
}

// The record of entry 1, the first element inside the root.
template <typename Record>
const Record& first(const SvgLoadContext& context) {
  return recordAt<Record>(context, 1);
}

// A document, the load's result, and one field of the table as text (no
// field: only the result is checked).
struct Case {
  const char* content;
  std::int32_t result;
  std::string (*field)(const SvgLoadContext&);
  const char* expected;
};

void runCases(std::span<const Case> cases);

// "<value><unit suffix>" ("10", "2px", "50%", "0in" for a cleared length).
std::string describe(const SvgLength& length);
// The entries joined by ' '.
std::string describe(const SvgPositionList& list);
std::string describe(const SvgNumberList& list);
std::string describeNumber(double value);

}  // namespace svgfilter::svgread::testing

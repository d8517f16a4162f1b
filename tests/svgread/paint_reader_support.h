// Reading small documents through the production readers of the paint
// servers, clip paths, markers, colour profiles and style sheets. The
// structure elements they sit in (svg, g, rect) are read by a stand-in, so
// that these tests do not follow how those readers evolve: it reads version
// into the document version, xml:space into the load's setting and every
// presentation attribute into its block (which children inherit), and
// accepts any other attribute unread.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "svgfilter/result_codes.h"
#include "svgread/element_readers.h"
#include "svgread/load_context.h"
#include "svgread/presentation.h"
#include "svgread/values.h"

namespace svgfilter::svgread::testing {

// The production readers with the stand-in for svg, g and rect.
const ElementReaderTable& paintTestReaders() noexcept;

// Writes "<?xml version="1.0"?>" and `content` to a file named after the
// running test (and `name`, for several documents in one test) and reads it.
std::int32_t readSvg(SvgLoadContext& context, std::string_view content, std::string_view name = "doc");

// The record of entry `index` as a Record, or null (with a test failure)
// when there is no such entry or it holds another type.
template <typename Record>
const Record* recordAt(const SvgLoadContext& context, std::int32_t index) {
  if (index >= context.elementCount) {
    ADD_FAILURE() << "no entry " << index;
    return nullptr;
  }
  const Record* record = context.elements[index].record.get<Record>();
  if (record == nullptr) ADD_FAILURE() << "entry " << index << " holds another record type";
  return record;
}

// One document and what reading it gives.
struct ReadCase {
  const char* document;  // the element under test is entry 1
  std::int32_t result;
  const char* expected;  // the description of entry 1 on kOk
};

// Reads each document; on kOk compares the description of entry 1.
template <typename Record, std::size_t N, typename Describe>
void runCases(const ReadCase (&cases)[N], Describe describeRecord) {
  for (std::size_t i = 0; i < N; ++i) {
    const ReadCase& c = cases[i];
    SCOPED_TRACE(c.document);
    SvgLoadContext context;
    const std::int32_t result = readSvg(context, c.document, std::to_string(i));
    EXPECT_EQ(result, c.result);
    if (result != kOk || c.result != kOk) continue;
    const Record* record = recordAt<Record>(context, 1);
    if (record != nullptr) {
      EXPECT_EQ(describeRecord(*record), c.expected);
    }
  }
}

// "<value>[%]<unit suffix>": "0%px", "50%" (user units), "3px", "1.5".
std::string describeLength(const SvgLength& length);
// "<value><deg|grad|rad>".
std::string describeAngle(const SvgAngle& angle);
// "<min-x>,<min-y>,<width>,<height>".
std::string describeViewBox(const SvgViewBox& viewBox);
// "<align>/<meetOrSlice>".
std::string describeAspectRatio(const SvgAspectRatio& aspectRatio);

// The kept children that forEachKeptChild visits.
std::vector<std::int32_t> keptChildren(const SvgLoadContext& context, std::int32_t index);

}  // namespace svgfilter::svgread::testing

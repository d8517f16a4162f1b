/*
 * Reads small SVG texts through the production element readers and turns the stored values into
 * short strings, so that a test can list its cases as a table. A text is first written to a file,
 * because the reading stage works on file handles, and is then read with a table in which only the
 * root's reader is replaced. The case runner uses a fresh context for each case, compares the
 * result code and, where a case names a field, compares that field's text form.
 */
#include "element_reader_support.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/raster_kernel/files.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "svgread/attribute_families.h"
#include "svgread/document_reader.h"
#include "svgread/element_readers.h"
#include "svgread/element_start.h"
#include "svgread/number.h"
#include "svgread/presentation_groups.h"

namespace svgfilter::svgread::testing {
namespace {

namespace fs = std::filesystem;

struct StandInRootRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t xmlLang = 0;
  ByteString xmlBase;
  SvgPresentation presentation;
};

// The version goes into the context instead of the record, so it applies to the elements read
// after the root.
std::int32_t readVersion(SvgLoadContext& context, StandInRootRecord&, std::string_view text) noexcept {
  context.svgVersion = toNumber(text);
  return kOk;
}

using Root = StandInRootRecord;
constexpr auto kRootRules =
    concatRules(families::kRootCore<Root>, std::array{AttributeRule<Root>{.name = "version", .read = readVersion}},
                families::kAllPresentation<Root>);

std::int32_t readStandInRoot(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  std::int32_t result = kOk;
  // A null record means that the start failed and that result holds the reason, so no attributes
  // are read.
  Root* record = startElement<Root>(context, kSvgElement, result);
  return record == nullptr ? result : readAttributes(element, context, *record, kRootRules);
}

const ElementReaderTable kReadersWithStandInRoot = [] {
  ElementReaderTable readers = elementReaders();
  readers[kSvgElement] = readStandInRoot;
  return readers;
}();

// Indexed by the numeric value of the length's unit, so the order must match that enumeration. A
// cleared length has unit 0 and therefore prints as "0in".
constexpr std::array<std::string_view, 9> kUnitSuffixes = {"in", "em", "ex", "px", "pc", "pt", "cm", "mm", ""};

template <typename List>
std::string describeItems(const List& list) {
  std::string joined;
  for (const auto& item : list.items) joined += (joined.empty() ? "" : " ") + describe(item);
  return joined;
}

}  // namespace

std::int32_t readSvg(SvgLoadContext& context, std::string_view content, std::string_view name) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // The suite, test and name parts keep files apart, but two reads in one test that both use the
  // default name share one file.
  const fs::path path = fs::path(SVGFILTER_TEST_OUTPUT) /
                        (std::string(test->test_suite_name()) + "." + test->name() + "." + std::string(name) + ".svg");
  std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\"?>" << content;
  const std::u16string wide = win32::utf8ToUtf16(path.string());
  const std::int32_t file = raster::openFile(wide.c_str(), raster::FileMode::kReadOnly);
  EXPECT_GE(file, 0);
  const std::int32_t result = readDocument(context, file, kReadersWithStandInRoot);
  raster::closeFile(file);
  return result;
}

void runCases(std::span<const Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    SvgLoadContext context;
    EXPECT_EQ(readSvg(context, c.content), c.result);
    // Failure cases usually leave the field null, because the entry they concern may be
    // incomplete. A wrong result code does not stop the field from being read.
    if (c.field != nullptr) {
      EXPECT_EQ(c.field(context), c.expected);
    }
  }
}

std::string describeNumber(double value) {
  std::array<char, 64> buffer{};
  // %g keeps six significant digits and drops trailing zeros, so 10.0 prints as "10" and .5 as
  // "0.5".
  std::snprintf(buffer.data(), buffer.size(), "%g", value);
  return buffer.data();
}

std::string describe(const SvgLength& length) {
  // The percent flag is separate from the unit and takes precedence over it. at() throws on a unit
  // outside the table instead of reading past its end.
  const std::string_view suffix = length.isPercent != 0 ? "%" : kUnitSuffixes.at(static_cast<std::size_t>(length.unit));
  return describeNumber(length.value) + std::string(suffix);
}

std::string describe(const SvgPositionList& list) { return describeItems(list); }

std::string describe(const SvgNumberList& list) {
  std::string joined;
  for (const double item : list.items) joined += (joined.empty() ? "" : " ") + describeNumber(item);
  return joined;
}

}  // namespace svgfilter::svgread::testing

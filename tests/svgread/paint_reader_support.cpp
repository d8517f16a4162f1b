/*
 * Supports the paint tests in two ways. readSvg writes a document to disk, opens it through the
 * raster file layer and runs readDocument with a table in which three readers are replaced by
 * readStandIn. The describe functions turn lengths, angles and boxes into short texts, so that a
 * test can compare a whole record as one string.
 */
#include "paint_reader_support.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/raster_kernel/files.h"
#include "platform/win32/string16.h"
#include "svgread/attribute_families.h"
#include "svgread/document_reader.h"
#include "svgread/element_start.h"
#include "svgread/kept_children.h"
#include "svgread/number.h"
#include "svgread/presentation_groups.h"
#include "svgread/skipped_names.h"

namespace svgfilter::svgread::testing {
namespace {

namespace fs = std::filesystem;

struct StandInRecord {
  std::int32_t xmlSpace = 0;
  SvgPresentation presentation;
};

// Stores the version in the context instead of the record, since the readers of later elements
// consult it there. The number is not checked: a text without one gives version 0.
std::int32_t readVersion(SvgLoadContext& context, StandInRecord&, std::string_view text) noexcept {
  context.svgVersion = toNumber(text);
  return kOk;
}

// The rule with the empty prefix takes whatever the rules before it do not, so an unfamiliar
// attribute on svg, g or rect does not fail a test about another element.
constexpr auto kStandInRules =
    concatRules(std::array{AttributeRule<StandInRecord>{.name = "version", .read = readVersion},
                           AttributeRule<StandInRecord>{.name = "xml:space",
                                                        .read = family_readers::rootXmlSpace<StandInRecord>}},
                families::kAllPresentation<StandInRecord>, std::array{families::skipPrefix<StandInRecord>("")});

std::int32_t readStandIn(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  std::int32_t result = kOk;
  const SvgElementType type = *findElementType(element.GetName(), context.svgVersion);
  // A null record means that the element could not be started; the reason is then in result, and
  // no attributes are read.
  StandInRecord* record = startElement<StandInRecord>(context, type, result);
  if (record == nullptr) return result;
  return readAttributes(element, context, *record, kStandInRules);
}

// A changed copy of the production table, so every element type other than these three keeps its
// real reader.
const ElementReaderTable kPaintTestReaders = [] {
  ElementReaderTable readers = elementReaders();
  for (const SvgElementType type : {kSvgElement, kGElement, kRectElement}) readers[type] = readStandIn;
  return readers;
}();

// Stream output drops trailing zeros, giving "0.5" and "10" where std::to_string would give
// "0.500000" and "10.000000".
std::string number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

const ElementReaderTable& paintTestReaders() noexcept { return kPaintTestReaders; }

// Has to be called while a test is running, because the file name comes from the current test.
// Several documents in one test need different names, or each overwrites the one before.
std::int32_t readSvg(SvgLoadContext& context, std::string_view content, std::string_view name) {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  const fs::path path = fs::path(SVGFILTER_TEST_OUTPUT) / (test + "_" + std::string(name) + ".svg");
  // The temporary stream closes at the end of this statement, so the whole text is on disk before
  // the file is opened for reading. Binary mode keeps line ends as the test wrote them.
  std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\"?>" << content;
  const std::u16string wide = win32::utf8ToUtf16(path.string());
  const std::int32_t file = raster::openFile(wide.c_str(), raster::FileMode::kReadOnly);
  EXPECT_GE(file, 0);
  const std::int32_t result = readDocument(context, file, kPaintTestReaders);
  raster::closeFile(file);
  return result;
}

std::string describeLength(const SvgLength& length) {
  // Indexed by the value of SvgLengthUnit, so the order has to match the enumerators; the empty
  // last entry stands for user units.
  constexpr std::string_view kSuffixes[] = {"in", "em", "ex", "px", "pc", "pt", "cm", "mm", ""};
  return number(length.value) + (length.isPercent != 0 ? "%" : "") +
         std::string(kSuffixes[static_cast<std::size_t>(length.unit)]);
}

std::string describeAngle(const SvgAngle& angle) {
  constexpr std::string_view kUnits[] = {"deg", "grad", "rad"};
  return number(angle.value) + std::string(kUnits[static_cast<std::size_t>(angle.unit)]);
}

std::string describeViewBox(const SvgViewBox& viewBox) {
  return number(viewBox.minX) + "," + number(viewBox.minY) + "," + number(viewBox.width) + "," +
         number(viewBox.height);
}

std::string describeAspectRatio(const SvgAspectRatio& aspectRatio) {
  return std::to_string(aspectRatio.align) + "/" + std::to_string(aspectRatio.meetOrSlice);
}

// Returns element indexes in the order in which they are visited, ready for use with recordAt.
std::vector<std::int32_t> keptChildren(const SvgLoadContext& context, std::int32_t index) {
  std::vector<std::int32_t> children;
  forEachKeptChild(context, index, [&](std::int32_t child) { children.push_back(child); });
  return children;
}

}  // namespace svgfilter::svgread::testing

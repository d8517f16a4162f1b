/*
 * Turns a string into a file on disk, opens it through the raster file layer and gives the handle
 * to the document reader, so a test covers the whole path from bytes to records. The describe
 * overloads turn parsed values into short strings for comparison.
 */
#include "structure_test_support.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/raster_kernel/files.h"
#include "platform/win32/string16.h"
#include "svgread/document_reader.h"
#include "svgread/element_readers.h"

namespace svgfilter::svgread::testing {

namespace {

std::string number(double value) {
  std::array<char, 64> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "%g", value);
  return buffer.data();
}

// Indexed by the numeric value of SvgLength::unit, so the order must match that numbering: 0
// prints as in, 8 as no suffix.
constexpr std::array<std::string_view, 9> kUnitSuffixes = {"in", "em", "ex", "px", "pc", "pt", "cm", "mm", ""};

}  // namespace

std::int32_t readSvgText(SvgLoadContext& context, std::string_view content) {
  const std::filesystem::path path =
      std::filesystem::path(SVGFILTER_TEST_OUTPUT) /
      (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".svg");
  // The stream is a temporary, so the file is flushed and closed at the semicolon, before openFile
  // opens it.
  std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\"?>" << content;
  const std::u16string wide = win32::utf8ToUtf16(path.string());
  const std::int32_t file = raster::openFile(wide.c_str(), raster::FileMode::kReadOnly);
  EXPECT_GE(file, 0);
  const std::int32_t result = readDocument(context, file, elementReaders());
  raster::closeFile(file);
  return result;
}

std::string describe(const SvgLength& length) {
  const std::string_view suffix = length.isPercent != 0 ? "%" : kUnitSuffixes.at(static_cast<std::size_t>(length.unit));
  return number(length.value) + std::string(suffix);
}

std::string describe(const SvgViewBox& viewBox) {
  return number(viewBox.minX) + " " + number(viewBox.minY) + " " + number(viewBox.width) + " " +
         number(viewBox.height);
}

}  // namespace svgfilter::svgread::testing

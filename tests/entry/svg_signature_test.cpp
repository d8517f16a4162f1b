/*
 * Tests how isSvgFile recognises the start of an XML declaration and where it leaves the file. The
 * probe helper writes the bytes, moves to a starting offset, runs the test and then asks for the
 * position. That position matters as much as the result, because a reader that carries on from it
 * must begin at the declaration.
 */
#include "entry/svg_signature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/raster_kernel/files.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::entry {
namespace {

namespace fs = std::filesystem;

// Writes `bytes` to a file and runs the format test on it, reporting the
// result and where the file is left.
struct Probe {
  std::int32_t result;
  std::int32_t position;
};

Probe probe(const std::string& bytes, std::int32_t startAt = 0) {
  // CTest runs the cases in parallel: each gets a file of its own.
  const fs::path path =
      fs::path(SVGFILTER_TEST_OUTPUT) / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".bin");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // opened for reading.
  std::ofstream(path, std::ios::binary) << bytes;
  const std::u16string wide = win32::utf8ToUtf16(path.string());
  const std::int32_t file = raster::openFile(wide.c_str(), raster::FileMode::kReadOnly);
  EXPECT_GE(file, 0);
  raster::seekFile(file, startAt, raster::kSeekStart);
  const std::int32_t result = isSvgFile(file);
  // Seeking by 0 from the current position moves nothing and returns where the format test left
  // the file.
  const Probe seen{result, raster::seekFile(file, 0, raster::kSeekCurrent)};
  raster::closeFile(file);
  return seen;
}

TEST(SvgSignature, RecognisesTheDeclarationAtTheStartOrBehindThreeBytes) {
  struct Case {
    const char* name;
    std::string bytes;
    std::int32_t result;
    std::int32_t position;
  };
  // The three skipped bytes need not be a byte-order mark, but there must be exactly three: one
  // space or four letters are refused. After a match behind them the position is 3, otherwise it
  // is 0.
  const Case cases[] = {
      {"declaration", "<?xml version=\"1.0\"?><svg/>", kOk, 0},
      {"byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?>", kOk, 3},
      {"any three bytes", "abc<?xml", kOk, 3},
      {"declaration alone", "<?xml", kOk, 0},
      {"empty file", "", kNotSvg, 0},
      {"white space first", " <?xml version=\"1.0\"?>", kNotSvg, 0},
      {"capitals", "<?XML version=\"1.0\"?>", kNotSvg, 0},
      {"four bytes first", "abcd<?xml", kNotSvg, 0},
      {"no declaration", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", kNotSvg, 0},
      {"cut short", "<?xm", kNotSvg, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Probe seen = probe(c.bytes);
    EXPECT_EQ(seen.result, c.result);
    EXPECT_EQ(seen.position, c.position);
  }
}

TEST(SvgSignature, LooksFromTheCurrentPositionAndSeeksBackToIt) {
  const Probe matched = probe("junk<?xml", 4);
  EXPECT_EQ(matched.result, kOk);
  EXPECT_EQ(matched.position, 4);
  const Probe behindMark = probe("junk\xEF\xBB\xBF<?xml", 4);
  // The start offset 4 plus the three skipped bytes gives 7.
  EXPECT_EQ(behindMark.position, 7);
  const Probe refused = probe("junk no", 2);
  EXPECT_EQ(refused.result, kNotSvg);
  // A refusal returns to the offset the test began at, not to the start of the file.
  EXPECT_EQ(refused.position, 2);
}

}  // namespace
}  // namespace svgfilter::entry

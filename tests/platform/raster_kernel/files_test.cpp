/*
 * Covers the integer-handle file calls against a real file in the test output directory: create,
 * replace, seek, read and close, then the failing cases. Failure shows as a negative handle, a
 * position of -1 or a count of 0, depending on the call.
 */
#include "platform/raster_kernel/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win32/string16.h"

namespace svgfilter::raster {
namespace {

namespace fs = std::filesystem;

TEST(Files, WriteReadAndSeekWithANonAsciiPath) {
  const fs::path path = fs::path(SVGFILTER_TEST_OUTPUT) / "r\xC3\xA9sum\xC3\xA9-\xE5\x9B\xBE-\xF0\x9F\x98\x80.bin";
  const std::u16string wide = win32::utf8ToUtf16(path.string());
  // This character lies outside the 16-bit range, so it has to appear in the name as a surrogate
  // pair.
  EXPECT_EQ(wide.find(u"\U0001F600") != std::u16string::npos, true);

  std::int32_t file = openFile(wide.c_str(), FileMode::kWriteCreate);
  ASSERT_GE(file, 0);
  EXPECT_EQ(writeFile(file, "0123456789", 10), 10);
  closeFile(file);
  // Opening for writing again replaces the contents.
  file = openFile(wide.c_str(), FileMode::kWriteCreate);
  ASSERT_GE(file, 0);
  EXPECT_EQ(writeFile(file, "abcdef", 6), 6);
  closeFile(file);

  file = openFile(wide.c_str(), FileMode::kReadOnly);
  ASSERT_GE(file, 0);
  char bytes[16] = {};
  EXPECT_EQ(seekFile(file, 0, kSeekEnd), 6);
  EXPECT_EQ(seekFile(file, 2, kSeekStart), 2);
  EXPECT_EQ(seekFile(file, 1, kSeekCurrent), 3);
  // Reading starts at offset 3 of 6, so three bytes arrive although 16 were asked for; the zeroed
  // buffer terminates them for the string comparison.
  EXPECT_EQ(readFile(file, bytes, 16), 3);
  EXPECT_STREQ(bytes, "def");
  EXPECT_EQ(readFile(file, bytes, 16), 0);
  EXPECT_EQ(seekFile(file, -1, kSeekStart), -1);
  // 3 is not an accepted origin.
  EXPECT_EQ(seekFile(file, 0, 3), -1);
  EXPECT_EQ(writeFile(file, "x", 1), 0);  // opened read-only
  closeFile(file);
  fs::remove(path);
}

TEST(Files, OpeningAMissingFileFails) {
  const std::u16string missing = win32::utf8ToUtf16((fs::path(SVGFILTER_TEST_OUTPUT) / "no-such-file").string());
  EXPECT_LT(openFile(missing.c_str(), FileMode::kReadOnly), 0);
  EXPECT_LT(openFile(nullptr, FileMode::kReadOnly), 0);
  EXPECT_EQ(readFile(-1, nullptr, 4), 0);
}

}  // namespace
}  // namespace svgfilter::raster

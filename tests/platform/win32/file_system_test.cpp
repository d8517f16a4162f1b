/*
 * Runs the file functions against a real folder that is emptied before each test and removed
 * afterwards. Paths are built as UTF-8 and converted to UTF-16 for the calls, and results are
 * converted back for comparison. Tests that set TMPDIR change it for the whole process, so they
 * unset it again once the calls are made.
 */
#include "platform/win32/file_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::win32 {
namespace {

namespace fs = std::filesystem;

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // CTest runs the cases in parallel: each gets a folder of its own.
    root_ = fs::path(SVGFILTER_TEST_OUTPUT) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Clears what an interrupted run may have left, since old files could change the results.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::u16string wide(const fs::path& path) const { return utf8ToUtf16(path.string()); }

  fs::path root_;
};

TEST_F(FileSystemTest, TemporaryFilesAreUniqueAndUseThePrefix) {
  ASSERT_EQ(::setenv("TMPDIR", root_.c_str(), 1), 0);
  std::u16string first;
  std::u16string second;
  ASSERT_EQ(createTemporaryFile(u"svg", first), kOk);
  ASSERT_EQ(createTemporaryFile(u"svg", second), kOk);
  ::unsetenv("TMPDIR");
  EXPECT_NE(first, second);
  const fs::path path = utf16ToUtf8(first);
  EXPECT_EQ(path.parent_path(), root_);
  EXPECT_EQ(path.filename().string().rfind("svg", 0), 0u);
  EXPECT_EQ(path.extension(), ".tmp");
  EXPECT_TRUE(fs::is_regular_file(path));
}

TEST_F(FileSystemTest, TemporaryDirectoryFallsBackWhenTmpdirIsNotADirectory) {
  // The folder is never created, so the variable names a path that does not exist.
  ASSERT_EQ(::setenv("TMPDIR", (root_ / "missing").c_str(), 1), 0);
  EXPECT_EQ(temporaryDirectory(), u"/tmp");
  ::unsetenv("TMPDIR");
}

TEST_F(FileSystemTest, CreatesDirectoriesAndAcceptsExistingOnes) {
  // The name holds two accented letters as UTF-8 bytes, so it must survive the conversion to
  // UTF-16 and back.
  const fs::path folder = root_ / "d\xC3\xA9j\xC3\xA0";
  EXPECT_EQ(createDirectory(wide(folder)), kOk);
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(createDirectory(wide(folder)), kOk);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // next call.
  std::ofstream(root_ / "plain") << "x";
  EXPECT_EQ(createDirectory(wide(root_ / "plain")), kOpenFailed);
  // Only the last folder of a path is created; a missing parent is an error.
  EXPECT_EQ(createDirectory(wide(root_ / "no" / "parent")), kOpenFailed);
}

TEST_F(FileSystemTest, CopiesAndReplaces) {
  std::ofstream(root_ / "from") << "new contents";
  // The old text is longer than the new one, so leftovers would show if the target were not cut
  // short.
  std::ofstream(root_ / "to") << "old contents that are longer";
  ASSERT_EQ(copyFile(wide(root_ / "from"), wide(root_ / "to")), kOk);
  std::stringstream copied;
  copied << std::ifstream(root_ / "to").rdbuf();
  EXPECT_EQ(copied.str(), "new contents");
  EXPECT_EQ(copyFile(wide(root_ / "absent"), wide(root_ / "to")), kOpenFailed);
  EXPECT_EQ(copyFile(wide(root_), wide(root_ / "dir-copy")), kOpenFailed);
}

TEST_F(FileSystemTest, CurrentDirectoryIsAbsolute) {
  const std::u16string current = currentDirectory();
  ASSERT_FALSE(current.empty());
  EXPECT_EQ(fs::path(utf16ToUtf8(current)), fs::current_path());
}

}  // namespace
}  // namespace svgfilter::win32

/*
 * Runs the two entry points of the convert command on fixtures and checks both the returned codes
 * and the files left on disk. convertFile handles one file and returns a library result code;
 * runConvertCommand handles a list and returns a process exit code.
 */
#include "tools/svgfilter/convert_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "svgfilter/result_codes.h"
#include "tools/svgfilter/report.h"

namespace svgfilter::tool {
namespace {

namespace fs = std::filesystem;

std::string fixture(const char* name) { return (fs::path(SVGFILTER_TEST_DATA) / "fixtures" / "entry" / name).string(); }

TEST(ConvertCommand, PassesOnTheFailureOfTheLoadOrTheSave) {
  const fs::path output = fs::path(SVGFILTER_TEST_OUTPUT) / "convert_failures";
  fs::create_directories(output);
  EXPECT_EQ(convertFile(fixture("broken.svg"), (output / "broken.svg").string(), kEmbeddedImagesFormat), kNotSvg);
  EXPECT_EQ(convertFile(fixture("absent.svg"), (output / "absent.svg").string(), kEmbeddedImagesFormat),
            kOpenFailed);
  EXPECT_FALSE(fs::exists(output / "broken.svg"));  // nothing is saved of a failed load
  // This input loads, so the code comes from the save: the parent folder of the output does not
  // exist.
  EXPECT_EQ(convertFile(fixture("shapes.svg"), (output / "no-such-folder" / "shapes.svg").string(),
                        kEmbeddedImagesFormat),
            kOpenFailed);
}

TEST(ConvertCommand, SeveralFilesLandInTheFolderUnderTheirNamesAndAFailureDoesNotStopTheOthers) {
  const fs::path folder = fs::path(SVGFILTER_TEST_OUTPUT) / "convert_several";
  // Files left by an earlier run would decide the existence checks below. Nothing here makes the
  // folder again, so the command has to.
  fs::remove_all(folder);
  // The broken file stands in the middle, so bom.svg shows that the run went on after it.
  const ConvertOptions options{{fixture("shapes.svg"), fixture("broken.svg"), fixture("bom.svg")}, folder.string(),
                               true};
  EXPECT_EQ(runConvertCommand(options), kExitFailure);
  EXPECT_TRUE(fs::is_regular_file(folder / "shapes.svg"));
  EXPECT_TRUE(fs::is_regular_file(folder / "bom.svg"));
  EXPECT_FALSE(fs::exists(folder / "broken.svg"));
  HostDrawing again;
  EXPECT_EQ(again.load((folder / "bom.svg").string()), kOk);
}

}  // namespace
}  // namespace svgfilter::tool

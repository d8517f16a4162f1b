/*
 * Renders fixtures to PNG files and checks the result code and, after a success, the size of the
 * image read back. The expected size is asked of requestInfo with the same two zeros that
 * renderFile got, so the test does not depend on the fixture's dimensions.
 */
#include "tools/svgfilter/render_command.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_layer/file_layer.h"
#include "platform/raster_kernel/bitmap.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "tools/svgfilter/host_requests.h"

namespace svgfilter::tool {
namespace {

namespace fs = std::filesystem;

std::string fixture(const char* name) { return (fs::path(SVGFILTER_TEST_DATA) / "fixtures" / "entry" / name).string(); }

TEST(RenderCommand, StreamsTheRowsIntoAPngOfTheReportedSize) {
  const std::string png = (fs::path(SVGFILTER_TEST_OUTPUT) / "render_command.png").string();
  ASSERT_EQ(renderFile(fixture("shapes.svg"), png, 0, 0), kOk);
  const InfoAnswer info = requestInfo(fixture("shapes.svg"), 0, 0, kSizingNatural, nullptr);
  ASSERT_EQ(info.result, kOk);
  raster::BitmapRecord decoded{};
  const std::u16string path = win32::utf8ToUtf16(png);
  ASSERT_EQ(filelayer::loadImageFile(path.c_str(), decoded, sizeof decoded, 0), kOk);
  EXPECT_EQ(decoded.width, info.format.width);
  EXPECT_EQ(decoded.height, info.format.height);
  // The decoded pixels have to be released by hand. The size checks are EXPECTs, which do not end
  // the test, so a mismatch still reaches this call.
  raster::freePixels(decoded);
}

TEST(RenderCommand, PassesOnTheLibrarysFailure) {
  const std::string png = (fs::path(SVGFILTER_TEST_OUTPUT) / "broken.png").string();
  EXPECT_EQ(renderFile(fixture("broken.svg"), png, 0, 0), kNotSvg);
  EXPECT_EQ(renderFile(fixture("absent.svg"), png, 0, 0), kOpenFailed);
}

}  // namespace
}  // namespace svgfilter::tool

// Saved documents opened by an independent SVG renderer (rsvg-convert, from
// librsvg): it must accept them and draw each shape in its colour where the
// drawing has it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/file_layer/file_layer.h"
#include "platform/raster_kernel/bitmap.h"
#include "svgfilter/result_codes.h"
#include "tests/svgwrite/writer_fixture.h"

namespace svgfilter::svgwrite {
namespace {

using namespace testing;  // the fixture's builders

constexpr std::uint32_t kWhite = 0xFFFFFF, kYellow = 0x00FFFF;

bool haveRenderer() { return std::system("command -v rsvg-convert > /dev/null 2>&1") == 0; }

// A decoded PNG, released at the end of a scope.
struct Rendering {
  raster::BitmapRecord bitmap{};
  ~Rendering() { raster::freePixels(bitmap); }
  // 0x00BBGGRR of the pixel at (x, y) from the top left.
  std::uint32_t at(int x, int y) const {
    const std::uint8_t* pixel =
        bitmap.pixels + std::size_t(bitmap.height - 1 - y) * bitmap.bytesPerRow + std::size_t(x) * 3;
    return std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2];
  }
};

// Each channel within `tolerance` of the colour's.
::testing::AssertionResult near(std::uint32_t actual, std::uint32_t expected, int tolerance = 8) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = int(actual >> shift & 0xFF), e = int(expected >> shift & 0xFF);
    if (std::abs(a - e) > tolerance) {
      return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not 0x" << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

class RenderTest : public WriterTest {
 public:
  void SetUp() override {
    if (!haveRenderer()) GTEST_SKIP() << "rsvg-convert is not on PATH (Debian: librsvg2-bin)";
    WriterTest::SetUp();
    // A white backdrop over the whole extents, so that the renderer's
    // natural size is the drawing's: 200 x 100 at scale 1.
    setExtents(0, -100, 200, 0);
    const auto backdrop = rectangle(point(0, 0), point(200, -100), noPen(), solidBrush(kWhite));
    add(vector::kRectangleKind, &backdrop);
  }

  // Saves, renders with rsvg-convert and decodes its PNG.
  void render(const std::string& name, std::int32_t saveFormat, Rendering& out) {
    ASSERT_EQ(save(name + ".svg", saveFormat), kOk);
    const std::filesystem::path svg = directory_ / (name + ".svg");
    const std::filesystem::path png = directory_ / (name + ".png");
    const std::string command = "rsvg-convert -o '" + png.string() + "' '" + svg.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_EQ(filelayer::loadImageFile(png.u16string().c_str(), out.bitmap, sizeof out.bitmap, 0), kOk);
    ASSERT_EQ(out.bitmap.width, 200);
    ASSERT_EQ(out.bitmap.height, 100);
  }
};

TEST_F(RenderTest, ShapesHatchesAndEmbeddedImagesAreDrawnWhereTheDrawingHasThem) {
  const auto square = rectangle(point(10, -10), point(50, -50), solidPen(2, kBlack), solidBrush(kRed));
  add(vector::kRectangleKind, &square);
  const auto round = circle(point(100, -30), 20, noPen(), solidBrush(kBlue));
  add(vector::kCircleKind, &round);
  const std::vector<KernelPoint> triangle = {point(140, -10), point(190, -10), point(165, -50)};
  const auto greenTriangle = polygon(triangle, noPen(), solidBrush(kGreen), vector::kWindingFill);
  add(vector::kPolygonKind, &greenTriangle);
  const auto hatched = rectangle(point(10, -60), point(60, -95), noPen(),
                                 brush(vector::kHatchedBrush, kRed, vector::kCrossHatch));
  add(vector::kRectangleKind, &hatched);
  auto hidden = circle(point(100, -80), 10, noPen(), solidBrush(kRed));
  hidden.header.flags = vector::kHiddenFlag;
  add(vector::kCircleKind, &hidden);
  auto picture = image(point(120, -60), point(160, -90), 4, 4, kYellow);
  add(vector::kImageKind, &picture);
  releaseImage(picture);
  const auto label = text(u"Save & see", point(70, -98), 8);
  add(vector::kTextKind, &label);

  Rendering out;
  render("shapes", 289, out);
  EXPECT_TRUE(near(out.at(30, 30), kRed));
  EXPECT_TRUE(near(out.at(10, 30), kBlack, 60));  // the stroke on the left edge
  EXPECT_TRUE(near(out.at(100, 30), kBlue));
  EXPECT_TRUE(near(out.at(165, 20), kGreen));
  EXPECT_TRUE(near(out.at(140, 75), kYellow));
  EXPECT_TRUE(near(out.at(100, 80), kWhite));     // hidden
  EXPECT_TRUE(near(out.at(190, 90), kWhite));     // nothing there
  // Cross hatch lines run at 5 modulo 10 in both directions, in black.
  EXPECT_TRUE(near(out.at(12, 62), kWhite));
  EXPECT_LT(out.at(25, 72) & 0xFF, 160u);
}

TEST_F(RenderTest, ImageFilesBesideTheDocumentAreFound) {
  auto picture = image(point(20, -20), point(80, -80), 2, 2, kBlue);
  add(vector::kImageKind, &picture);
  releaseImage(picture);
  Rendering out;
  render("files", 0, out);
  EXPECT_TRUE(near(out.at(50, 50), kBlue));
  EXPECT_TRUE(near(out.at(150, 50), kWhite));
}

}  // namespace
}  // namespace svgfilter::svgwrite

// The document frame of a save: prologue, banner, root, hatch patterns and
// closing, the scale and the mapping of points, and where the file lands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "svgfilter/result_codes.h"
#include "svgwrite/document_frame.h"
#include "svgwrite/save_context.h"
#include "svgwrite/save_driver.h"
#include "tests/svgwrite/writer_fixture.h"

namespace svgfilter::svgwrite {
namespace {

using testing::point;
using testing::readFile;
using testing::WriterTest;

using FrameTest = WriterTest;

// With no objects the golden file holds just the frame, and objectsOf must find nothing between
// its parts.
TEST_F(FrameTest, AnEmptyDrawingGivesTheFrameOnly) {
  const std::string document = saved();
  testing::expectGolden(document, "empty.svg");
  EXPECT_EQ(testing::objectsOf(document), "");
}

TEST(BannerTest, TwentyTwoFramedLinesOf120CharactersWith13LinesOfText) {
  std::string_view banner = bannerText();
  ASSERT_TRUE(banner.starts_with("\r\n") && banner.ends_with("\r\n"));
  // Take off the line break at each end, two bytes apiece, so that the loop sees exactly the
  // framed lines.
  banner = banner.substr(2, banner.size() - 4);
  const std::string frame(kBannerLineWidth, '=');
  int lines = 0;
  int textLines = 0;
  // The last line has no break after it: end becomes the size, start moves two past it and the
  // loop stops.
  for (std::size_t start = 0; start <= banner.size(); ++lines) {
    std::size_t end = banner.find("\r\n", start);
    if (end == std::string_view::npos) end = banner.size();
    const std::string_view line = banner.substr(start, end - start);
    SCOPED_TRACE(std::string(line));
    ASSERT_EQ(line.size(), std::size_t(kBannerLineWidth));
    if (lines == 0 || lines == kBannerLineCount - 1) {
      EXPECT_EQ(line, frame);
    } else {
      EXPECT_TRUE(line.starts_with("== ") && line.ends_with(" =="));
      // On a blank line the first non-space after the opening "== " is the closing "==", which
      // sits at width - 2, or 118 for a width of 120. Anything found earlier is text.
      if (line.find_first_not_of(' ', 3) != kBannerLineWidth - 2) ++textLines;
    }
    // XML does not allow "--" inside a comment, so the banner must be free of it to be usable
    // there.
    EXPECT_EQ(line.find("--"), std::string_view::npos);
    start = end + 2;
  }
  EXPECT_EQ(lines, kBannerLineCount);
  EXPECT_EQ(textLines, 13);
}

struct ScaleCase {
  double width, height;
  double scale;
};

// The scale is 870 divided by the larger side, and at most 1: 870 / 1740 = 0.5 and 870 / 3480 =
// 0.25.
TEST(SaveScaleTest, TheLargerSideIsFittedTo870WithoutEnlarging) {
  const ScaleCase cases[] = {
      {1740, 100, 0.5},  // reduced
      {100, 3480, 0.25}, // the height decides
      {100, 50, 1},      // never enlarged
      {870, 870, 1},
      {0, 0, 1},         // no size
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.width) + " x " + ::testing::PrintToString(c.height));
    // The corners are shifted by (-5, -7), so the result must come from the size and not from the
    // maximum point alone.
    EXPECT_DOUBLE_EQ(saveScale(point(-5, -7), point(c.width - 5, c.height - 7)), c.scale);
  }
  EXPECT_DOUBLE_EQ(saveScale(point(10, 10), point(0, 0)), 1);  // the wrong way round
}

struct MapCase {
  vector::KernelPoint minPoint, maxPoint;
  vector::KernelPoint in;
  double x, y;
};

// y is measured down from the maximum: 80 - (-20) = 100. x is shifted by the minimum only if that
// is negative, so 90 becomes 90 + 10 = 100 with a left edge of -10, while 5 stays 5 with a left
// edge of 5.
TEST(MapPointTest, FlipsYFromTheTopAndShiftsOnlyANegativeLeftEdge) {
  const MapCase cases[] = {
      {point(-10, -20), point(90, 80), point(-10, 80), 0, 0},
      {point(-10, -20), point(90, 80), point(90, -20), 100, 100},
      {point(5, 0), point(90, 80), point(5, 80), 5, 0},  // x kept when the left edge is not negative
  };
  for (const MapCase& c : cases) {
    SaveContext context;
    context.minPoint = c.minPoint;
    context.maxPoint = c.maxPoint;
    const DocumentPoint mapped = mapPoint(context, c.in);
    EXPECT_EQ(mapped.x, c.x);
    EXPECT_EQ(mapped.y, c.y);
  }
  // The scale applies after the shift and the flip: (90 + 10) * 0.5 = 50.
  SaveContext half;
  half.minPoint = point(-10, -20);
  half.maxPoint = point(90, 80);
  half.scale = 0.5;
  const DocumentPoint mapped = mapPoint(half, point(90, -20));
  EXPECT_EQ(mapped.x, 50);
  EXPECT_EQ(mapped.y, 50);
}

// The old file is far longer than the new document, so without truncation its tail would follow
// the closing tag.
TEST_F(FrameTest, AnExistingLongerFileHoldsOnlyTheNewDocument) {
  const std::filesystem::path path = directory_ / "drawing.svg";
  { std::ofstream(path, std::ios::binary) << std::string(100000, 'x'); }
  const std::string document = saved();
  EXPECT_TRUE(document.starts_with("<?xml"));
  EXPECT_TRUE(document.ends_with("</svg>\r\n"));
  EXPECT_LT(document.size(), 100000u);
}

TEST_F(FrameTest, ANameWithoutSeparatorLandsInTheCurrentDirectory) {
  const std::filesystem::path before = std::filesystem::current_path();
  // The current directory belongs to the whole process, so it is put back right after the save and
  // before any check.
  std::filesystem::current_path(directory_);
  const std::int32_t result = saveDocument(handle_, u"bare.svg", 289);
  std::filesystem::current_path(before);
  EXPECT_EQ(result, kOk);
  EXPECT_TRUE(readFile(directory_ / "bare.svg").starts_with("<?xml"));
}

// Paths are not cut to a fixed length: a cut path would name another file.
TEST_F(FrameTest, APathLongerThan264CharactersIsKeptWhole) {
  // The length is spread over two folders and a name, as common file systems limit a single name
  // to 255 characters.
  const std::filesystem::path folder = directory_ / std::string(120, 'a') / std::string(120, 'b');
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / (std::string(60, 'c') + ".svg");
  ASSERT_GT(path.u16string().size(), 264u);
  EXPECT_EQ(saveDocument(handle_, path.u16string().c_str(), 289), kOk);
  EXPECT_TRUE(readFile(path).ends_with("</svg>\r\n"));
}

// A folder that does not exist gives kOpenFailed, while a null path and a handle without a drawing
// give kMissing. In none of these cases may a file or folder be left behind.
TEST_F(FrameTest, FailuresBeforeTheOutputIsOpenWriteNothing) {
  EXPECT_EQ(save("missing/drawing.svg"), kOpenFailed);
  EXPECT_EQ(saveDocument(handle_, nullptr, 289), kMissing);
  vector::VectorHandle empty{};  // no drawing: the kernel cannot give extents
  const std::u16string path = (directory_ / "none.svg").u16string();
  EXPECT_EQ(saveDocument(empty, path.c_str(), 289), kMissing);
  EXPECT_FALSE(std::filesystem::exists(directory_ / "none.svg"));
  EXPECT_FALSE(std::filesystem::exists(directory_ / "missing"));
}

}  // namespace
}  // namespace svgfilter::svgwrite

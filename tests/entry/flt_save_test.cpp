/*
 * Saves drawings through the C entry point fltSave and checks what it refuses, what it writes and
 * what it leaves alone. The kernel fixture supplies the drawing and the helpers that add records
 * to it, while the request helper here packs the host's side of the call. The drawing has to be
 * filled before the save, and the written file is then read back as text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "entry/host_drawing.h"
#include "platform/win32/string16.h"
#include "svgfilter/filter.h"
#include "svgfilter/result_codes.h"
#include "tests/platform/vector_kernel/kernel_fixture.h"

namespace svgfilter::entry {
namespace {

namespace fs = std::filesystem;
using namespace svgfilter::vector::testing;

class FltSaveTest : public DrawingTest {
 protected:
  // A request as the host packs it, every byte the library must not touch
  // set to a marker.
  SaveRequest request(std::int32_t mode, ::VectorHandle* drawing, const char16_t* fileName) {
    SaveRequest saved;
    std::memset(&saved, 0xA5, sizeof saved);
    saved.fileName = fileName;
    saved.saveFormat = 289;
    saved.mode = mode;
    saved.drawing = drawing;
    return saved;
  }
};

TEST_F(FltSaveTest, RefusesOtherModesAndMissingDrawings) {
  // A usable drawing is passed, so the mode alone is the reason for the refusal.
  SaveRequest other = request(0, hostHandle(&handle_), u"unused.svg");
  EXPECT_EQ(fltSave(&other), kNotSvg);
  SaveRequest noDrawing = request(1, nullptr, u"unused.svg");
  EXPECT_EQ(fltSave(&noDrawing), kMissing);
  EXPECT_EQ(fltSave(nullptr), kMissing);
}

TEST_F(FltSaveTest, WritesTheDrawingAndLeavesTheRequestAsItWas) {
  const vector::RectangleRecord shape =
      rectangle(10, -20, 50, -5, pen(vector::kSolidPen, 1, kBlack), brush(vector::kSolidBrush, kRed));
  add(vector::kRectangleKind, &shape);
  const fs::path path = fs::path(SVGFILTER_TEST_OUTPUT) / "flt_save.svg";
  const std::u16string name = win32::utf8ToUtf16(path.string());
  SaveRequest saved = request(1, hostHandle(&handle_), name.c_str());
  // The copy includes the marker bytes, so the comparison after the call also covers fields the
  // test never set.
  const SaveRequest before = saved;
  ASSERT_EQ(fltSave(&saved), kOk);
  EXPECT_EQ(std::memcmp(&before, &saved, sizeof saved), 0);
  std::stringstream document;
  document << std::ifstream(path).rdbuf();
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix.
  EXPECT_EQ(document.str().rfind("<?xml", 0), 0u);
  EXPECT_NE(document.str().find("<rect"), std::string::npos);
}

}  // namespace
}  // namespace svgfilter::entry

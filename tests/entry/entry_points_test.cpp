// The C entry points with real host records: format test, information
// request, both load modes, rendering and the row hand-back, the prepared
// drawing's lifecycle, and cleanup on every failure.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "entry/drawing_lifetime.h"
#include "entry/host_drawing.h"
#include "platform/raster_kernel/files.h"
#include "platform/win32/allocation_hook.h"
#include "platform/win32/string16.h"
#include "svgfilter/filter.h"
#include "svgfilter/result_codes.h"
#include "tests/support/reference_image.h"

namespace svgfilter::entry {
namespace {

namespace fs = std::filesystem;

std::u16string fixture(const char* name) {
  return win32::utf8ToUtf16((fs::path(SVGFILTER_TEST_DATA) / "fixtures" / "entry" / name).string());
}

// A file of the test's own with the given bytes.
std::u16string fileWith(const std::string& bytes) {
  // The file is named after the running test, so tests run in parallel do not share one; a second
  // call within the same test overwrites the first file.
  const fs::path path =
      fs::path(SVGFILTER_TEST_OUTPUT) / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".svg");
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before the path is handed out and opened.
  std::ofstream(path, std::ios::binary) << bytes;
  return win32::utf8ToUtf16(path.string());
}

// Host records filled with a marker, as a host's own bytes would be.
template <typename Record>
Record hostRecord() {
  Record record;
  // The marker also fills the pointers, so a test has to set each field the library reads; one
  // left alone holds a garbage address rather than null.
  std::memset(static_cast<void*>(&record), 0x5A, sizeof record);
  return record;
}

// An information request on an open file.
struct Info {
  explicit Info(const std::u16string& path) : file(raster::openFile(path.c_str(), raster::FileMode::kReadOnly)) {
    request = hostRecord<InfoRequest>();
    format = hostRecord<FormatInfo>();
    state = hostRecord<LoadState>();
    request.file = file;
    // The request points at members of this same object, so an Info must stay where it was built:
    // a copy would still point at the records of the first.
    request.formatInfo = &format;
    // Without a load state the request has nowhere to return a drawing. Tests that want to keep it
    // point this at the state member before calling fltInfo.
    request.loadState = nullptr;
    request.width = 0;
    request.height = 0;
    request.sizingMode = 1;
    request.drawing = nullptr;
    request.field768 = 768;
    request.field772 = 772;
    // Null has to replace the marker here, since the destructor takes any other value for a
    // drawing that it must free.
    state.preparedDrawing = nullptr;
  }
  // Closes the file and releases the prepared drawing, if the request left one. A test that frees
  // the drawing itself must set the pointer back to null, or it would be released twice.
  ~Info() {
    raster::closeFile(file);
    if (state.preparedDrawing != nullptr) fltFreeData(state.preparedDrawing, 0);
  }
  std::int32_t file;
  InfoRequest request;
  FormatInfo format;
  LoadState state;
};

// What the row callback saw.
struct Rows {
  std::vector<std::int32_t> flags;
  std::vector<std::vector<std::uint8_t>> bytes;
  // Rows count from 0, so -1 matches none and the callback lets every row through.
  std::int32_t stopAt = -1;
};

// Copies the row instead of keeping its pointer, which is used only during the call. The length
// comes from the bitmap's bytesPerRow, so that field must be set before the load. The row is
// recorded before the answer is chosen, so a row that stops the load is still counted.
int32_t SVGFILTER_CALL collectRow(void*, HostBitmap* bitmap, uint8_t* row, int32_t flags, int32_t rowNumber, int32_t,
                                  void* userData) {
  auto& rows = *static_cast<Rows*>(userData);
  rows.flags.push_back(flags);
  rows.bytes.emplace_back(row, row + bitmap->bytesPerRow);
  return rowNumber == rows.stopAt ? 0 : 1;
}

// A load request for a file, rendering into a bitmap of the given size.
struct Load {
  Load(const std::u16string& path, std::int32_t mode, std::int32_t width, std::int32_t height) : name(path) {
    request = hostRecord<LoadRequest>();
    bitmap = hostRecord<HostBitmap>();
    bitmap.bytesPerRow = raster_bytes(width);
    // The request points into the name member, which keeps the text alive after the constructor's
    // argument is gone. This pointer and those to bitmap and rows tie the object to its address.
    request.fileName = name.c_str();
    request.bitmap = &bitmap;
    request.rowCallback = collectRow;
    request.userData = &rows;
    request.renderWidth = width;
    request.renderHeight = height;
    request.callbackArg = nullptr;
    request.loadState = nullptr;
    request.renderOption = 0;
    request.drawing = nullptr;
    request.mode = mode;
    request.field2024 = 2024;
    request.field2028 = 2028;
  }
  // Bytes in a row of 24-bit pixels, rounded up to a multiple of four. Width 3 gives (72 + 31) /
  // 32 = 3 words, so 12 bytes for 9 bytes of pixels; width 5 gives 16 bytes for 15.
  static std::int32_t raster_bytes(std::int32_t width) { return (24 * width + 31) / 32 * 4; }
  std::u16string name;
  LoadRequest request;
  HostBitmap bitmap;
  Rows rows;
};

TEST(EntryPoints, DllMainAnswersOne) { EXPECT_EQ(DllMain(nullptr, 1, nullptr), 1); }

TEST(EntryPoints, InfoRefusesFilesThatAreNotSvg) {
  // Nothing at all, a space ahead of the declaration, and the start of another format: each must
  // be refused.
  for (const char* bytes : {"", " <?xml version=\"1.0\"?><svg/>", "GIF89a"}) {
    Info info(fileWith(bytes));
    EXPECT_EQ(fltInfo(&info.request), kNotSvg);
  }
  // "<?xml" alone passes the format test and fails in the XML reader.
  Info declarationOnly(fileWith("<?xml"));
  // The answer is the same as for a failed format test, so a host cannot tell from the code which
  // of the two steps refused the file.
  EXPECT_EQ(fltInfo(&declarationOnly.request), kNotSvg);
}

TEST(EntryPoints, InfoReportsTheDefaultSizeAndCopiesTheHostFields) {
  Info info(fixture("shapes.svg"));
  // Taken after the marker fill and before the call, so the checks at the end can tell untouched
  // bytes from written ones.
  const FormatInfo before = info.format;
  ASSERT_EQ(fltInfo(&info.request), kOk);
  EXPECT_EQ(info.format.format, 247);
  // A request of 0 by 0 in sizing mode 1 gets 640 by 480, although the fixture's natural size is
  // 200 by 100, as sizing mode 2 reports further down.
  EXPECT_EQ(info.format.width, 640);
  EXPECT_EQ(info.format.height, 480);
  EXPECT_EQ(info.format.bitsPerPixel, 24);
  // A row of 640 pixels takes 1920 bytes and needs no padding; 1920 * 480 = 921600.
  EXPECT_EQ(info.format.imageSize, 921600);
  EXPECT_EQ(info.format.field100, 1);
  EXPECT_EQ(info.format.field104, 1);
  EXPECT_EQ(info.format.field116, 768);
  EXPECT_EQ(info.format.field120, 772);
  // Bytes the library does not own stay as the host left them.
  EXPECT_EQ(info.format.reserved0, before.reserved0);
  EXPECT_EQ(std::memcmp(info.format.reserved60, before.reserved60, sizeof before.reserved60), 0);
}

TEST(EntryPoints, InfoImageSizeFollowsThePaddedRows) {
  // Pairs of width and padded row length: 3 bytes of pixels grow to 4, 9 to 12 and 15 to 16. With
  // two rows the image sizes are 8, 24 and 32.
  const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 4}, {3, 12}, {5, 16}};
  for (const auto& [width, bytesPerRow] : cases) {
    Info info(fixture("shapes.svg"));
    info.request.width = width;
    info.request.height = 2;
    ASSERT_EQ(fltInfo(&info.request), kOk);
    EXPECT_EQ(info.format.imageSize, bytesPerRow * 2) << width;
  }
}

TEST(EntryPoints, InfoAcceptsAByteOrderMarkAndRefusesAnImageSizeThatDoesNotFit) {
  Info bom(fixture("bom.svg"));
  EXPECT_EQ(fltInfo(&bom.request), kOk);
  Info huge(fixture("shapes.svg"));
  // A row would take 300000 bytes and the image 30000000000, far above the 2147483647 that a
  // signed 32-bit size can hold.
  huge.request.width = 100000;
  huge.request.height = 100000;
  EXPECT_EQ(fltInfo(&huge.request), kNoMemory);
}

TEST(EntryPoints, InfoPassesOnALoadFailure) {
  Info info(fixture("broken.svg"));
  // The load state is passed so that the last check can show that a failed load leaves no drawing
  // behind in it.
  info.request.loadState = &info.state;
  EXPECT_EQ(fltInfo(&info.request), kNotSvg);
  EXPECT_EQ(info.state.preparedDrawing, nullptr);
}

TEST(EntryPoints, APreparedDrawingSparesTheSecondLoad) {
  Info info(fixture("shapes.svg"));
  info.request.loadState = &info.state;
  ASSERT_EQ(fltInfo(&info.request), kOk);
  ASSERT_NE(info.state.preparedDrawing, nullptr);
  EXPECT_EQ(info.state.preparedDrawing->ownsDrawing, 1);
  // Mode 1 returns at once: the file named does not even exist.
  Load intoDrawing(u"/no/such/file.svg", 1, 4, 4);
  // Both loads borrow the drawing held by info. The first must leave it in place, because the
  // second has no readable file and can only render from it.
  intoDrawing.request.loadState = &info.state;
  EXPECT_EQ(fltLoad(&intoDrawing.request), kOk);
  // Mode 0 renders the prepared drawing without reading the file.
  Load render(u"/no/such/file.svg", 0, 3, 3);
  render.request.loadState = &info.state;
  EXPECT_EQ(fltLoad(&render.request), kOk);
  // Every row carries 3; the first adds 4 and the last adds 8. Three rows therefore give 7, 3 and
  // 11.
  EXPECT_EQ(render.rows.flags, (std::vector<std::int32_t>{7, 3, 11}));
}

TEST(EntryPoints, RowsCarryFirstAndLastFlagsAndTheHostFields) {
  Load single(fixture("shapes.svg"), 0, 2, 1);
  ASSERT_EQ(fltLoad(&single.request), kOk);
  // A single row is both first and last: 3 + 4 + 8 = 15.
  EXPECT_EQ(single.rows.flags, (std::vector<std::int32_t>{15}));
  // The two values set in the load request arrive in the bitmap record that the callback receives.
  EXPECT_EQ(single.bitmap.field72, 2024);
  EXPECT_EQ(single.bitmap.field76, 2028);
}

TEST(EntryPoints, RendersTheFixtureThroughInfoAndLoad) {
  Info info(fixture("shapes.svg"));
  info.request.loadState = &info.state;
  info.request.sizingMode = 2;  // the natural size
  ASSERT_EQ(fltInfo(&info.request), kOk);
  EXPECT_EQ(info.format.width, 200);
  EXPECT_EQ(info.format.height, 100);
  // The size reported by fltInfo becomes the render size, so the two calls are chained through
  // both the format record and the load state.
  Load load(u"/not/read/again.svg", 0, info.format.width, info.format.height);
  load.request.loadState = &info.state;
  ASSERT_EQ(fltLoad(&load.request), kOk);
  // This has to end the test on failure, because the loop below indexes 100 rows without checking.
  ASSERT_EQ(load.rows.bytes.size(), 100u);
  svgfilter::testing::Image image(200, 100);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      const std::uint8_t* pixel = load.rows.bytes[std::size_t(y)].data() + 3 * x;
      // Rows arrive top first with their pixels in blue, green, red order, so y needs no flipping
      // but the bytes are swapped for the reference image.
      image.at(x, y) = {pixel[2], pixel[1], pixel[0]};
    }
  }
  EXPECT_TRUE(svgfilter::testing::matchesReference(image, SVGFILTER_TEST_DATA, "entry/shapes", SVGFILTER_TEST_OUTPUT));
  // Properties that do not depend on the reference: red inside the
  // rectangle, blue inside the circle, white outside both.
  EXPECT_EQ(image.at(60, 30), (svgfilter::testing::Rgb{255, 0, 0}));
  EXPECT_EQ(image.at(150, 50), (svgfilter::testing::Rgb{0, 0, 255}));
  EXPECT_EQ(image.at(5, 95), (svgfilter::testing::Rgb{255, 255, 255}));
}

TEST(EntryPoints, ACallbackAnsweringZeroStopsTheRows) {
  Load load(fixture("shapes.svg"), 0, 4, 5);
  load.rows.stopAt = 2;
  // The callback's own 0 comes back as the result of the load, not one of the negative error
  // codes. Rows 0, 1 and 2 were delivered, the stopping row included, and the last two were not.
  EXPECT_EQ(fltLoad(&load.request), 0);
  EXPECT_EQ(load.rows.flags.size(), 3u);
}

TEST(EntryPoints, LoadRefusesUnknownModesMissingDrawingsAndFiles) {
  Load unknown(fixture("shapes.svg"), 2, 4, 4);
  EXPECT_EQ(fltLoad(&unknown.request), kNotSvg);
  // Mode 1 loads into a drawing, and this request has neither a drawing nor a load state to supply
  // one.
  Load noDrawing(fixture("shapes.svg"), 1, 4, 4);
  EXPECT_EQ(fltLoad(&noDrawing.request), kMissing);
  Load missing(u"/no/such/file.svg", 0, 4, 4);
  EXPECT_EQ(fltLoad(&missing.request), kOpenFailed);
  // One row of 32768 pixels is only 98304 bytes, yet the request is answered with kNoMemory, and
  // before the callback has seen a row.
  Load tooWide(fixture("shapes.svg"), 0, 32768, 1);
  EXPECT_EQ(fltLoad(&tooWide.request), kNoMemory);
  EXPECT_TRUE(tooWide.rows.flags.empty());
}

TEST(EntryPoints, LoadIntoTheHostsDrawingKeepsItsModeWord) {
  vector::VectorHandle* drawing = createDrawing();
  ASSERT_NE(drawing, nullptr);
  drawing->mode = 0x1234;
  for (const char* name : {"shapes.svg", "broken.svg"}) {
    Load load(fixture(name), 1, 0, 0);
    // Mode 1 draws no rows, so it gets by without a bitmap.
    load.request.bitmap = nullptr;
    load.request.drawing = hostHandle(drawing);
    // The result is left unchecked because only the mode word matters here: it must survive the
    // load of a good file and of a broken one alike.
    fltLoad(&load.request);
    const std::int32_t mode = drawing->mode;
    EXPECT_EQ(mode, 0x1234) << name;
  }
  destroyDrawing(drawing);
}

TEST(EntryPoints, FreeDataReleasesOnlyWithFlagZero) {
  Info info(fixture("shapes.svg"));
  info.request.loadState = &info.state;
  ASSERT_EQ(fltInfo(&info.request), kOk);
  // Flag 1 answers 1 as well, so the return value does not show whether the drawing was released.
  // It is still there for the next call to free.
  EXPECT_EQ(fltFreeData(info.state.preparedDrawing, 1), 1);  // nothing released
  EXPECT_EQ(fltFreeData(info.state.preparedDrawing, 0), 1);
  // Keeps the destructor of info from releasing the same drawing again.
  info.state.preparedDrawing = nullptr;
  EXPECT_EQ(fltFreeData(nullptr, 0), 1);
}

TEST(EntryPoints, EveryAllocationFailureOfInfoAndLoadIsNoMemoryAndLeaksNothing) {
  std::int32_t result = kNoMemory;
  // Each pass makes a later allocation fail, until n exceeds the number the two calls make and
  // both succeed. Any other result also ends the loop and fails the check inside it.
  for (std::int64_t n = 1; result == kNoMemory; ++n) {
    Info info(fixture("shapes.svg"));
    info.request.loadState = &info.state;
    Load load(fixture("shapes.svg"), 0, 8, 8);
    // Armed only after both requests are built, so their own strings and files are not counted.
    // The count runs on from fltInfo into fltLoad, which makes the later passes fail inside the
    // load.
    platform::testing::failNthAllocation(n);
    result = fltInfo(&info.request);
    if (result == kOk) {
      load.request.loadState = &info.state;
      result = fltLoad(&load.request);
    }
    // Switched off before the checks and destructors run, so that they can allocate as usual.
    platform::testing::failNthAllocation(0);
    if (result != kOk) {
      EXPECT_EQ(result, kNoMemory) << "allocation " << n;
    }
  }
  EXPECT_EQ(result, kOk);
}

}  // namespace
}  // namespace svgfilter::entry

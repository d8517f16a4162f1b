/*
 * Builds drawing records for the writer tests, saves drawings and reads the documents back. The
 * builders start from default values and then put in the caller's geometry, pen and brush.
 * WriterTest prepares a drawing and a private temporary folder in SetUp(); add(), setExtents() and
 * save() work on that drawing until TearDown() releases it. Saved text can then be cut down to its
 * objects or compared with a golden file. Point lists and text stay the caller's, while image
 * pixels belong to the record until they are released.
 */
#include "tests/svgwrite/writer_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/raster_kernel/bitmap.h"
#include "svgfilter/result_codes.h"
#include "svgwrite/save_driver.h"

namespace svgfilter::svgwrite::testing {
namespace {

// Size and kind are set after objectDefaults(), so they hold whatever it wrote. The size is that
// of the complete record, not of its header.
template <typename Record>
Record defaulted(std::int32_t kind) {
  Record record{};
  vector::objectDefaults(&record);
  record.header.size = sizeof(Record);
  record.header.kind = kind;
  return record;
}

std::string pathOf(const std::filesystem::path& path) { return path.string(); }

}  // namespace

vector::PenRecord pen(std::int32_t style, std::int32_t width, std::uint32_t colour) {
  vector::PenRecord record{};
  // strokeFromPen() answers kMissing for a record whose size is wrong, so a pen without this line
  // would be refused.
  record.size = sizeof(vector::PenRecord);
  record.style = style;
  record.width = width;
  record.colour = colour;
  return record;
}

vector::BrushRecord brush(std::int32_t style, std::uint32_t colour, std::int32_t hatch) {
  vector::BrushRecord record{};
  // fillFromBrush() checks the size in the same way.
  record.size = sizeof(vector::BrushRecord);
  record.style = style;
  record.colour = colour;
  record.hatch = hatch;
  return record;
}

vector::LineRecord line(KernelPoint from, KernelPoint to, const vector::PenRecord& p) {
  auto record = defaulted<vector::LineRecord>(vector::kLineKind);
  record.point1 = from;
  record.point2 = to;
  record.pen = p;
  return record;
}

vector::RectangleRecord rectangle(KernelPoint corner1, KernelPoint corner2, const vector::PenRecord& p,
                                  const vector::BrushRecord& b) {
  auto record = defaulted<vector::RectangleRecord>(vector::kRectangleKind);
  record.corner1 = corner1;
  record.corner2 = corner2;
  record.pen = p;
  record.brush = b;
  return record;
}

vector::CircleRecord circle(KernelPoint centre, double r, const vector::PenRecord& p, const vector::BrushRecord& b) {
  auto record = defaulted<vector::CircleRecord>(vector::kCircleKind);
  record.centre = centre;
  record.r = r;
  record.pen = p;
  record.brush = b;
  return record;
}

vector::EllipseRecord ellipse(KernelPoint centre, double rx, double ry, const vector::PenRecord& p,
                              const vector::BrushRecord& b) {
  auto record = defaulted<vector::EllipseRecord>(vector::kEllipseKind);
  record.centre = centre;
  record.rx = rx;
  record.ry = ry;
  record.pen = p;
  record.brush = b;
  return record;
}

vector::PolylineRecord polyline(const std::vector<KernelPoint>& points, const vector::PenRecord& p) {
  auto record = defaulted<vector::PolylineRecord>(vector::kPolylineKind);
  // The record borrows the vector's storage, so the vector must outlive it and must not be resized
  // meanwhile. The cast is needed because the record's pointer is not const.
  record.points = const_cast<KernelPoint*>(points.data());
  record.count = static_cast<std::int32_t>(points.size());
  record.pen = p;
  return record;
}

vector::PolygonRecord polygon(const std::vector<KernelPoint>& points, const vector::PenRecord& p,
                              const vector::BrushRecord& b, std::int32_t fillMode) {
  auto record = defaulted<vector::PolygonRecord>(vector::kPolygonKind);
  record.points = const_cast<KernelPoint*>(points.data());
  record.count = static_cast<std::int32_t>(points.size());
  record.pen = p;
  record.brush = b;
  record.fillMode = fillMode;
  return record;
}

// There is one count for both arrays and it is taken from the points, so `types` must hold an
// entry for each point. Both vectors are borrowed.
vector::PolyDrawRecord polyDraw(const std::vector<KernelPoint>& points, const std::vector<std::uint8_t>& types,
                                const vector::PenRecord& p, const vector::BrushRecord& b) {
  auto record = defaulted<vector::PolyDrawRecord>(vector::kPolyDrawKind);
  record.points = const_cast<KernelPoint*>(points.data());
  record.types = const_cast<std::uint8_t*>(types.data());
  record.count = static_cast<std::int32_t>(points.size());
  record.pen = p;
  record.brush = b;
  return record;
}

vector::TextRecord text(const char16_t* characters, KernelPoint position, double size) {
  auto record = defaulted<vector::TextRecord>(vector::kTextKind);
  record.position = position;
  // Borrowed like the point lists; a string literal, which lives as long as the program, is the
  // simplest argument.
  record.text = const_cast<char16_t*>(characters);
  record.alignment = vector::kTextAlignStart;
  record.size = size;
  record.pen = noPen();
  record.brush = solidBrush(kBlack);
  record.fontBlockSize = sizeof(vector::LogFont);
  const std::u16string_view face = u"DejaVu Sans";
  // Copies no terminator, so the name ends at the zeros that follow it in the block.
  std::copy(face.begin(), face.end(), record.font.lfFaceName);
  return record;
}

// The returned record owns its pixels. Copies share the same pixel pointer, so release one of
// them, once, with releaseImage().
vector::ImageRecord image(KernelPoint topLeft, KernelPoint bottomRight, std::int32_t width, std::int32_t height,
                          std::uint32_t colour) {
  auto record = defaulted<vector::ImageRecord>(vector::kImageKind);
  record.corner1 = topLeft;
  record.corner2 = bottomRight;
  record.bitmapBlockSize = 168;
  // The order matters: the size and the 24 bits per pixel must be known before pixels are
  // allocated, and pixels must exist before they are filled.
  EXPECT_EQ(raster::describeBitmap(record.bitmap, sizeof(raster::BitmapRecord), width, height, 24), kOk);
  EXPECT_EQ(raster::allocatePixels(record.bitmap, 1), kOk);
  EXPECT_EQ(raster::fillBitmap(record.bitmap, colour), kOk);
  return record;
}

void releaseImage(vector::ImageRecord& record) { raster::freePixels(record.bitmap); }

// Binary mode keeps the \r\n line ends that the tests compare. A file that cannot be opened reads
// as an empty string.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::filesystem::path freshDirectory(std::string_view name) {
  // CTest runs the cases in parallel: each case gets folders of its own.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Called from StrokeTest's case with "style", this gives
  // svgwrite/StrokeTest.PensBecomeStrokeAttributes/style. Outside a running test the owner is
  // "none".
  const std::string owner = test == nullptr ? "none" : std::string(test->test_suite_name()) + "." + test->name();
  const std::filesystem::path directory = std::filesystem::path(SVGFILTER_TEST_OUTPUT) / "svgwrite" / owner / name;
  // Removes what an earlier run left behind. A second call with the same name in one test also
  // deletes the files of the first.
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  return directory;
}

// Returns the part between the end of the defs block and the closing root tag: for
// "...\t</defs>\r\nX\r\n</svg>\r\n" that is X. The result is a view, so the document must outlive
// it.
std::string_view objectsOf(std::string_view document) {
  constexpr std::string_view kDefsEnd = "\t</defs>\r\n";
  constexpr std::string_view kRootEnd = "\r\n</svg>\r\n";
  const std::size_t start = document.find(kDefsEnd);
  // The length is tested before the subtraction, which would wrap around for a document shorter
  // than the root's end.
  if (start == std::string_view::npos || document.size() < kRootEnd.size() ||
      document.substr(document.size() - kRootEnd.size()) != kRootEnd) {
    ADD_FAILURE() << "not a saved document:\n" << document;
    return {};
  }
  const std::size_t from = start + kDefsEnd.size();
  return document.substr(from, document.size() - kRootEnd.size() - from);
}

void expectGolden(std::string_view actual, const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(SVGFILTER_TEST_DATA) / "fixtures" / "svgwrite" / name;
  const char* update = std::getenv("SVGFILTER_UPDATE_GOLDEN");
  // Only the exact value 1 rewrites the file, and then nothing is compared. Any other value leaves
  // the comparison in force.
  if (update != nullptr && std::string_view(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  // Without this check a missing file would read as empty and show up as a confusing difference.
  ASSERT_TRUE(std::filesystem::exists(path)) << pathOf(path) << " is missing; SVGFILTER_UPDATE_GOLDEN=1 writes it";
  const std::string expected = readFile(path);
  EXPECT_EQ(expected, actual) << "golden file " << pathOf(path) << "\n--- expected ---\n"
                              << expected << "\n--- actual ---\n"
                              << actual;
}

void WriterTest::SetUp() {
  ASSERT_EQ(vector::initDrawing(handle_), kOk);
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  // Names of parameterised tests contain slashes, which would split the folder name into several
  // levels.
  std::replace(name.begin(), name.end(), '/', '_');
  directory_ = freshDirectory(name);
  temporary_ = directory_ / "tmp";
  std::filesystem::create_directory(temporary_);
  const char* previous = std::getenv("TMPDIR");
  // Remembers whether TMPDIR was set at all, so that an unset variable is not restored as an empty
  // one. The value is copied because setenv() may invalidate the pointer from getenv().
  hadTemporary_ = previous != nullptr;
  if (hadTemporary_) previousTemporary_ = previous;
  setenv("TMPDIR", temporary_.c_str(), 1);
}

void WriterTest::TearDown() {
  vector::releaseDrawing(handle_);
  if (hadTemporary_) {
    setenv("TMPDIR", previousTemporary_.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

// `record` is untyped, so its type must match `kind`; the compiler cannot check this. A failure is
// reported without ending the test.
std::int32_t WriterTest::add(std::int32_t kind, const void* record) {
  vector::ObjectDescriptor added{};
  EXPECT_EQ(vector::addObject(handle_, kind, record, &added), kOk);
  return added.objectId;
}

void WriterTest::setExtents(double minX, double minY, double maxX, double maxY) {
  const KernelPoint minimum = point(minX, minY);
  const KernelPoint maximum = point(maxX, maxY);
  ASSERT_EQ(vector::setExtents(handle_, &minimum, &maximum), kOk);
}

// Returns the code unchecked, so that a test can also expect a save to fail.
std::int32_t WriterTest::save(const std::string& fileName, std::int32_t saveFormat) {
  const std::u16string path = (directory_ / fileName).u16string();
  return saveDocument(handle_, path.c_str(), saveFormat);
}

// A failed save is reported, but the file is read all the same, so the result is then whatever is
// on disk, or empty.
std::string WriterTest::saved(const std::string& fileName, std::int32_t saveFormat) {
  EXPECT_EQ(save(fileName, saveFormat), kOk);
  return readFile(directory_ / fileName);
}

}  // namespace svgfilter::svgwrite::testing

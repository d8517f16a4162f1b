// Load, save, load again. For every fixture under tests/fixtures/ that loads,
// `svgfilter convert` writes a file that loads again into the drawing the
// first load made, as far as an SVG 1.0 file of the writer can hold it. Each
// difference the saved file explains is named where the comparison allows
// for it (expectedAfterSave, and the pattern lines of the defs block). The
// saved root has no size or view box, so the second drawing's extents are
// the bounds of its objects; they are not compared.
// Fixtures whose first load fails (entry/broken.svg is meant to) are
// skipped, and the skip names them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/vector_kernel/drawing.h"
#include "platform/vector_kernel/enumerate.h"
#include "platform/vector_kernel/records.h"
#include "svgfilter/result_codes.h"
#include "tests/support/png_file.h"
#include "tools/svgfilter/convert_command.h"

namespace svgfilter::tool {
namespace {

namespace fs = std::filesystem;
using namespace svgfilter::vector;

const fs::path kFixtures = fs::path(SVGFILTER_TEST_DATA) / "fixtures";
const fs::path kOutput = fs::path(SVGFILTER_TEST_OUTPUT) / "round_trip";

// The writer's page: the larger side of a drawing spans at most this many
// units.
constexpr double kPageSide = 870;
// The six hatch patterns of the saved defs block hold eight lines (the two
// crosses two each); loaded again they are hidden lines ahead of the objects.
constexpr std::size_t kPatternLines = 8;
constexpr std::uint32_t kBlack = 0;

// Every SVG file under tests/fixtures/, by its path below that folder.
std::vector<std::string> fixtureFiles() {
  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kFixtures)) {
    if (entry.is_regular_file() && entry.path().extension() == ".svg") {
      files.push_back(fs::relative(entry.path(), kFixtures).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

struct Point {
  double x, y;
  bool operator==(const Point&) const = default;
};

// How a save moves kernel points: the top of the drawing to y = 0, a left
// edge below 0 to x = 0, then the scale that fits the page. Loading the file
// again turns y back up.
struct SaveMapping {
  double scale = 1;
  double left = 0;
  double top = 0;

  static SaveMapping of(VectorHandle& drawing) {
    KernelPoint minimum{};
    KernelPoint maximum{};
    getExtents(drawing, minimum, maximum);
    const double side = std::max(maximum.x - minimum.x, maximum.y - minimum.y);
    return {std::min(1.0, kPageSide / side), std::min(minimum.x, 0.0), maximum.y};
  }
  Point map(const KernelPoint& p) const { return {scale * (p.x - left), -scale * (top - p.y)}; }
};

// What a comparison looks at in one object, in kernel coordinates: geometry,
// the flags that show (hidden, even-odd), the pen and the brush. A missing
// pen or brush keeps only its style.
struct Appearance {
  std::int32_t kind = 0;
  std::int32_t flags = 0;
  std::vector<Point> points;
  std::vector<std::uint8_t> types;
  std::vector<double> lengths;  // radii
  std::int32_t fillMode = 0;
  std::int32_t penStyle = kNullPen;
  std::int32_t penWidth = 0;
  std::uint32_t penColour = 0;
  std::int32_t brushStyle = -1;  // -1: the kind has no brush
  std::uint32_t brushColour = 0;
  std::int32_t hatch = 0;
  std::u16string text;  // the characters of a text object
};

void describePen(const PenRecord& pen, Appearance& out) {
  if ((pen.style & 0xF) == kNullPen) return;
  out.penStyle = pen.style;
  out.penWidth = pen.width;
  out.penColour = pen.colour;
}

void describeBrush(const BrushRecord& brush, Appearance& out) {
  out.brushStyle = brush.style;
  if (brush.style == kHollowBrush) return;
  out.brushColour = brush.colour;
  out.hatch = brush.style == kSolidBrush ? 0 : brush.hatch;
}

void describePoints(const KernelPoint* points, std::int32_t count, const SaveMapping& mapping, Appearance& out) {
  for (std::int32_t i = 0; i < count; ++i) out.points.push_back(mapping.map(points[i]));
}

// A line-to that repeats the point before it draws nothing: it is folded
// into that point, which takes over its close bit.
void describeFigures(const PolyDrawRecord& path, const SaveMapping& mapping, Appearance& out) {
  for (std::int32_t i = 0; i < path.count; ++i) {
    const Point point = mapping.map(path.points[i]);
    const std::uint8_t type = path.types[i];
    const bool lineTo = (type & ~kCloseFigureType) == kLineToType;
    if (lineTo && !out.points.empty() && out.points.back() == point) {
      out.types.back() |= type & kCloseFigureType;
      continue;
    }
    out.points.push_back(point);
    out.types.push_back(type);
  }
}

// The object as it stands, its geometry through the mapping.
Appearance describe(const AnyObjectRecord& record, const SaveMapping& mapping) {
  Appearance out;
  out.kind = record.header.kind;
  out.flags = record.header.flags & (kHiddenFlag | kEvenOddFlag);
  switch (record.header.kind) {
    case kLineKind:
      out.points = {mapping.map(record.line.point1), mapping.map(record.line.point2)};
      describePen(record.line.pen, out);
      break;
    case kRectangleKind: {
      const Point a = mapping.map(record.rectangle.corner1);
      const Point b = mapping.map(record.rectangle.corner2);
      out.points = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
      describePen(record.rectangle.pen, out);
      describeBrush(record.rectangle.brush, out);
      break;
    }
    case kPolylineKind:
      describePoints(record.polyline.points, record.polyline.count, mapping, out);
      describePen(record.polyline.pen, out);
      break;
    case kPolygonKind:
      describePoints(record.polygon.points, record.polygon.count, mapping, out);
      out.fillMode = record.polygon.fillMode;
      describePen(record.polygon.pen, out);
      describeBrush(record.polygon.brush, out);
      break;
    case kEllipseKind:
      out.points = {mapping.map(record.ellipse.centre)};
      out.lengths = {record.ellipse.rx * mapping.scale, record.ellipse.ry * mapping.scale};
      describePen(record.ellipse.pen, out);
      describeBrush(record.ellipse.brush, out);
      break;
    case kCircleKind:
      out.points = {mapping.map(record.circle.centre)};
      out.lengths = {record.circle.r * mapping.scale};
      describePen(record.circle.pen, out);
      describeBrush(record.circle.brush, out);
      break;
    case kPolyDrawKind:
      describeFigures(record.polyDraw, mapping, out);
      describePen(record.polyDraw.pen, out);
      describeBrush(record.polyDraw.brush, out);
      break;
    case kTextKind: {
      // Its position and characters; size, font and alignment are written
      // and read back through their own rules. The writer puts a text's
      // characters on a line of their own, so the saved content gains line
      // ends around them, which read back as spaces: the comparison leaves
      // out spaces at either end.
      out.points = {mapping.map(record.text.position)};
      std::u16string_view characters = record.text.text == nullptr ? u"" : record.text.text;
      while (!characters.empty() && characters.front() == u' ') characters.remove_prefix(1);
      while (!characters.empty() && characters.back() == u' ') characters.remove_suffix(1);
      out.text = characters;
      out.brushStyle = record.text.brush.style;
      out.brushColour = record.text.brush.colour;
      break;
    }
    default:
      // Images need their own comparison here once a fixture holds one.
      ADD_FAILURE() << "no round-trip comparison for kind " << record.header.kind;
      break;
  }
  return out;
}

// A pen width as the save writes it (scaled, cut to one decimal) and the
// load reads it back (whole pixels, at least 1).
std::int32_t savedPenWidth(std::int32_t width, double scale) {
  const double written = std::trunc(width * scale * 10) / 10;
  return written != 0 && written < 1 ? 1 : static_cast<std::int32_t>(written);
}

// What the saved file loads back for an object of the first load, or
// nothing when the file holds no element for it.
std::optional<Appearance> expectedAfterSave(const AnyObjectRecord& record, const SaveMapping& mapping) {
  // A group instance writes nothing: the objects of its group follow it in
  // the enumeration and are written in its place, so groups come back flat
  // (their contents are mapped already; instances carry no transform).
  if (record.header.kind == kGroupInstanceKind) return std::nullopt;
  Appearance out = describe(record, mapping);
  if ((record.header.flags & kClipOutlineFlag) != 0) {
    // The frame over the view box and the clip outlines are written as
    // paths without fill or stroke, and come back as such paths: the saved
    // file keeps no clipping. The empty outline that ends a clip writes
    // nothing.
    if (out.points.empty()) return std::nullopt;
    out.penStyle = kNullPen;
    out.penWidth = 0;
    out.penColour = 0;
    out.brushStyle = kHollowBrush;
    out.brushColour = 0;
  }
  // A two-colour gradient is written as its first colour.
  if (out.brushStyle == kGradientBrush) {
    out.brushStyle = kSolidBrush;
    out.hatch = 0;
  }
  // A hatched fill refers to a black pattern of the defs block.
  if (out.brushStyle == kHatchedBrush) out.brushColour = kBlack;
  if (out.penStyle != kNullPen) out.penWidth = savedPenWidth(out.penWidth, mapping.scale);
  return out;
}

// Records of every enumerated object; their arrays live in the drawing.
std::int32_t collect(VectorHandle& drawing, const ObjectDescriptor& object, void* userData) {
  AnyObjectRecord record{};
  const std::int32_t read = getObjectData(drawing, object, object.kind, &record, sizeof record);
  if (read == kOk) static_cast<std::vector<AnyObjectRecord>*>(userData)->push_back(record);
  return read;
}

std::vector<AnyObjectRecord> objectsOf(VectorHandle& drawing) {
  std::vector<AnyObjectRecord> records;
  EXPECT_EQ(enumerateObjects(drawing, collect, &records, 0), kOk);
  return records;
}

// Numbers are written with six significant digits.
::testing::AssertionResult near(Point expected, Point actual) {
  const auto close = [](double e, double a) { return std::abs(e - a) <= 0.01 + std::abs(e) * 5e-6; };
  if (close(expected.x, actual.x) && close(expected.y, actual.y)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

void expectSameAppearance(const Appearance& expected, const Appearance& actual) {
  EXPECT_EQ(actual.kind, expected.kind);
  EXPECT_EQ(actual.flags, expected.flags);
  ASSERT_EQ(actual.points.size(), expected.points.size());
  for (std::size_t i = 0; i < expected.points.size(); ++i) {
    EXPECT_TRUE(near(expected.points[i], actual.points[i])) << "point " << i;
  }
  EXPECT_EQ(actual.types, expected.types);
  ASSERT_EQ(actual.lengths.size(), expected.lengths.size());
  for (std::size_t i = 0; i < expected.lengths.size(); ++i) {
    EXPECT_NEAR(actual.lengths[i], expected.lengths[i], 0.01) << "radius " << i;
  }
  EXPECT_TRUE(actual.text == expected.text) << "the characters of a text differ";
  EXPECT_EQ(actual.fillMode, expected.fillMode);
  EXPECT_EQ(actual.penStyle, expected.penStyle);
  EXPECT_EQ(actual.penWidth, expected.penWidth);
  EXPECT_EQ(actual.penColour, expected.penColour);
  EXPECT_EQ(actual.brushStyle, expected.brushStyle);
  EXPECT_EQ(actual.brushColour, expected.brushColour);
  EXPECT_EQ(actual.hatch, expected.hatch);
}

std::string savedName(const std::string& fixture) {
  std::string name = fixture;
  std::replace(name.begin(), name.end(), '/', '_');
  return (kOutput / name).string();
}

class RoundTripTest : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() { fs::create_directories(kOutput); }
};

TEST_P(RoundTripTest, TheSavedFileLoadsIntoTheSameVisibleDrawing) {
  const std::string fixture = (kFixtures / GetParam()).string();
  HostDrawing first;
  if (const std::int32_t loaded = first.load(fixture); loaded != kOk) {
    GTEST_SKIP() << GetParam() << " does not load (" << loaded << "): nothing to save";
  }
  const std::string saved = savedName(GetParam());
  ASSERT_EQ(first.save(saved, kEmbeddedImagesFormat), kOk);
  HostDrawing second;
  ASSERT_EQ(second.load(saved), kOk) << saved;

  const SaveMapping mapping = SaveMapping::of(*first.kernel());
  std::vector<Appearance> expected;
  for (const AnyObjectRecord& record : objectsOf(*first.kernel())) {
    if (std::optional<Appearance> appearance = expectedAfterSave(record, mapping)) {
      expected.push_back(std::move(*appearance));
    }
  }
  std::vector<Appearance> actual;
  for (const AnyObjectRecord& record : objectsOf(*second.kernel())) actual.push_back(describe(record, {}));

  ASSERT_GE(actual.size(), kPatternLines);
  for (std::size_t i = 0; i < kPatternLines; ++i) {
    EXPECT_EQ(actual[i].kind, kLineKind) << "pattern line " << i;
    EXPECT_EQ(actual[i].flags, kHiddenFlag) << "pattern line " << i;
  }
  actual.erase(actual.begin(), actual.begin() + kPatternLines);

  ASSERT_EQ(actual.size(), expected.size()) << saved;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << saved << ": object " << i << " of kind " << expected[i].kind);
    expectSameAppearance(expected[i], actual[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RoundTripTest, ::testing::ValuesIn(fixtureFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param.substr(0, info.param.size() - 4);
                           std::replace_if(
                               name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

// An independent renderer (rsvg-convert, from librsvg) draws the saved file:
// shapes in their colours, and nothing where the first drawing hid a shape
// or left a hole.
TEST(RoundTripRender, TheSavedFileShowsWhatTheDrawingShowedAndHidesWhatItHid) {
  if (std::system("command -v rsvg-convert > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "rsvg-convert is not on PATH (Debian: librsvg2-bin)";
  }
  fs::create_directories(kOutput);
  const std::string saved = (kOutput / "rendered.svg").string();
  const std::string png = (kOutput / "rendered.png").string();
  ASSERT_EQ(convertFile((kFixtures / "roundtrip" / "paths_groups_and_hiding.svg").string(), saved,
                        kEmbeddedImagesFormat),
            kOk);
  const std::string command = "rsvg-convert -b white -o '" + png + "' '" + saved + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  testing::Image image;
  ASSERT_TRUE(testing::readPng(png, image));
  // The frame is one unit larger than the 300 x 150 view box.
  ASSERT_EQ(image.width, 301);
  ASSERT_EQ(image.height, 151);

  struct Probe {
    int x, y;
    testing::Rgb colour;
    const char* what;
  };
  constexpr testing::Rgb kWhite{255, 255, 255};
  const Probe probes[] = {
      {200, 60, {0x30, 0x70, 0xC0}, "the path of two arcs"},
      {245, 15, {0x80, 0x40, 0xC0}, "the even-odd square's ring"},
      {260, 30, kWhite, "the even-odd square's hole"},
      {280, 80, kWhite, "the circle with display none"},
      {270, 137, kWhite, "the rectangle in the group with display none"},
      {220, 137, kWhite, "the rectangle with visibility hidden"},
  };
  for (const Probe& probe : probes) {
    const testing::Rgb pixel = image.at(probe.x, probe.y);
    EXPECT_LE(std::abs(pixel.r - probe.colour.r) + std::abs(pixel.g - probe.colour.g) +
                  std::abs(pixel.b - probe.colour.b),
              24)
        << probe.what << " at (" << probe.x << ", " << probe.y << ")";
  }
}

}  // namespace
}  // namespace svgfilter::tool

// Painting: reference images of small drawings (tests/reference/vector_kernel)
// and properties of the mapping, hidden and unrepresentable objects and
// aliased rendering.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/raster_kernel/bitmap.h"
#include "platform/vector_kernel/drawing.h"
#include "platform/vector_kernel/paint.h"
#include "tests/platform/vector_kernel/kernel_fixture.h"
#include "tests/support/reference_image.h"

namespace svgfilter::vector::testing {
namespace {

// Every drawing below has extents from (0, -height) to (width, 0), so one
// drawing unit is one pixel and a point (x, -y) lands on pixel (x, y).
struct PaintCase {
  // Names both the reference image and the test case, so it has to be unique and made of letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  std::int32_t width;
  std::int32_t height;
  // Adds the objects of the drawing. It runs after the extents are set and before the picture is
  // painted.
  void (*build)(DrawingTest& test);
};

// Taking a const reference lets callers pass a temporary record, which lives until the add call
// has returned. The kind is given apart from the record and has to agree with its type.
template <typename Record>
void addRecord(DrawingTest& test, std::int32_t kind, const Record& record) {
  test.add(kind, &record);
}

// The record borrows the corners, so the vector must live until the object has been added. The
// non-const reference keeps callers from passing a temporary. The defaults are filled in first so
// that the fields set afterwards win.
PolygonRecord polygon(std::vector<KernelPoint>& corners, std::int32_t fillMode, const PenRecord& p,
                      const BrushRecord& b) {
  PolygonRecord record{};
  objectDefaults(&record);
  record.header.size = sizeof(PolygonRecord);
  record.header.kind = kPolygonKind;
  record.points = corners.data();
  record.count = std::int32_t(corners.size());
  record.pen = p;
  record.brush = b;
  record.fillMode = fillMode;
  return record;
}

void buildShapes(DrawingTest& test) {
  addRecord(test, kRectangleKind, rectangle(8, -8, 40, -40, pen(kSolidPen, 2, kBlack), brush(kSolidBrush, kRed)));
  addRecord(test, kCircleKind, circle(68, -24, 16, noPen(), brush(kSolidBrush, kBlue)));
  addRecord(test, kEllipseKind, ellipse(24, -70, 18, 10, pen(kSolidPen, 1, kBlack), brush(kSolidBrush, kGreen)));
  std::vector<KernelPoint> triangle = points({{52, -88}, {90, -88}, {71, -52}});
  // Colours keep red in the lowest byte: 0x00FFFF would be yellow, and 0x00A5FF is red 255, green
  // 165, blue 0, an orange.
  addRecord(test, kPolygonKind, polygon(triangle, kWindingFill, pen(kSolidPen, 1, kBlue), brush(kSolidBrush, 0x00A5FF)));
  std::vector<KernelPoint> zigzag = points({{4, -92}, {14, -82}, {24, -92}, {34, -82}, {44, -92}});
  PolylineRecord polyline{};
  objectDefaults(&polyline);
  polyline.header.size = sizeof(PolylineRecord);
  polyline.header.kind = kPolylineKind;
  polyline.points = zigzag.data();
  polyline.count = std::int32_t(zigzag.size());
  polyline.pen = pen(kSolidPen, 2, kBlack);
  addRecord(test, kPolylineKind, polyline);
  addRecord(test, kLineKind, line(48, -48, 92, -4, pen(kSolidPen, 3, kRed)));
}

void buildDashes(DrawingTest& test) {
  // Pen styles are consecutive numbers, so the loop visits each one, with rows 9 units apart:
  // style 0 lies at y -8, style 1 at -17. The null pen comes last and should leave its row blank.
  for (std::int32_t style = kSolidPen; style <= kNullPen; ++style) {
    const double y = -8 - 9.0 * style;
    addRecord(test, kLineKind, line(8, y, 120, y, pen(style, 2, kBlack)));
  }
  // A square cap reaches beyond the end points; the default cap does not.
  addRecord(test, kLineKind, line(100, -60, 120, -60, pen(kSolidPen | 0x100, 4, kBlue)));
  // At a width of 4 a square cap adds 2 units at each end, so the blue line above covers x 98 to
  // 122, while this one stays within 8 to 28.
  addRecord(test, kLineKind, line(8, -60, 28, -60, pen(kSolidPen, 4, kBlue)));
}

void buildHatches(DrawingTest& test) {
  // Tiles are 28 wide with gaps of 3: hatch 0 spans x 4 to 32, hatch 1 spans 35 to 63.
  for (std::int32_t hatch = kHorizontalHatch; hatch <= kDiagonalCrossHatch; ++hatch) {
    const double x = 4 + 31.0 * hatch;
    addRecord(test, kRectangleKind,
              rectangle(x, -4, x + 28, -60, pen(kSolidPen, 1, kBlue), brush(kHatchedBrush, kRed, hatch)));
  }
}

void buildGradients(DrawingTest& test) {
  // The last brush argument depends on the brush style: a hatch number for hatched brushes, the
  // second colour for gradients, hence the cast.
  addRecord(test, kRectangleKind,
            rectangle(4, -4, 60, -60, noPen(), brush(kGradientBrush, kRed, std::int32_t(kBlue))));
  BrushRecord vertical = brush(kGradientBrush, kGreen, std::int32_t(kBlack));
  // In bounding box units the gradient's ends are shares of the object's own box, so an end of (0,
  // 1) lies one full box height down, whatever the size of the triangle.
  vertical.gradientUnits = kGradientBoundingBox;
  vertical.gradientX2 = 0;
  vertical.gradientY2 = 1;  // from the top down
  PolyDraw triangle(pen(kSolidPen, 1, kBlack), vertical);
  addRecord(test, kPolyDrawKind, triangle.moveTo(68, -60).lineTo(124, -60).lineTo(96, -4).close().record());
}

void buildFillRules(DrawingTest& test) {
  // Five-pointed stars: even-odd leaves the pentagon in the middle empty.
  for (int star = 0; star < 2; ++star) {
    std::vector<KernelPoint> corners;
    for (int k = 0; k < 5; ++k) {
      // Steps of 144 degrees join every second corner of a pentagon, starting at the top: k = 0
      // gives (32, -4) for the first star. The outline winds twice round the middle, which is even
      // and so empty for the alternate rule, but non-zero and so filled for the winding rule.
      const double angle = M_PI / 2 + k * 4 * M_PI / 5;
      corners.push_back(point(32 + 64 * star + 28 * std::cos(angle), -32 + 28 * std::sin(angle)));
    }
    addRecord(test, kPolygonKind,
              polygon(corners, star == 0 ? kAlternateFill : kWindingFill, noPen(), brush(kSolidBrush, kBlue)));
  }
  // Two nested squares drawn the same way round: a hole only with the even-odd flag.
  for (int path = 0; path < 2; ++path) {
    const double x = 8 + 64.0 * path;
    PolyDraw squares(noPen(), brush(kSolidBrush, kRed));
    squares.moveTo(x, -72).lineTo(x + 48, -72).lineTo(x + 48, -120).lineTo(x, -120).close();
    // A second figure in the same path, inset by 12 on each side. Points inside it are enclosed
    // twice.
    squares.moveTo(x + 12, -84).lineTo(x + 36, -84).lineTo(x + 36, -108).lineTo(x + 12, -108).close();
    if (path == 0) squares.flags(kEvenOddFlag);
    addRecord(test, kPolyDrawKind, squares.record());
  }
}

// Without pen and brush the rectangle paints nothing itself; the flag makes its outline part of
// the clip.
RectangleRecord clipRectangle(double x1, double y1, double x2, double y2) {
  RectangleRecord record = rectangle(x1, y1, x2, y2, noPen(), noBrush());
  record.header.flags = kClipOutlineFlag;
  return record;
}

void buildClips(DrawingTest& test) {
  CircleRecord outline = circle(32, -32, 24, noPen(), noBrush());
  outline.header.flags = kClipOutlineFlag;
  addRecord(test, kCircleKind, outline);  // replaces the (empty) clip
  // Spans the full width, but only the part inside the circle, x 8 to 56, may show.
  addRecord(test, kRectangleKind, rectangle(0, 0, 128, -64, noPen(), brush(kSolidBrush, kRed)));
  test.setCombineMode(kCombineAdd);
  addRecord(test, kRectangleKind, clipRectangle(80, -8, 120, -56));  // added to it
  // This band crosses both clip shapes, so it should appear in the circle and again between x 80
  // and 120, with a gap in between.
  addRecord(test, kRectangleKind, rectangle(0, -24, 128, -40, noPen(), brush(kSolidBrush, kBlue)));
  // The mode has to change before the empty path is added, because that path is meant to take the
  // place of the clip and not to be joined to it.
  test.setCombineMode(kCombineReplace);
  PolyDraw reset(noPen(), noBrush());
  addRecord(test, kPolyDrawKind, reset.flags(kClipOutlineFlag).record());  // no points: no clip
  // Both clip shapes end at row 56 and this line lies at row 60, so it shows only if the clip is
  // really gone.
  addRecord(test, kLineKind, line(0, -60, 128, -60, pen(kSolidPen, 3, kGreen)));
}

void buildText(DrawingTest& test) {
  addRecord(test, kTextKind, text(u"Hi there", 4, -24, 20, brush(kSolidBrush, kBlack)));
  TextRecord middle = text(u"Mid", 96, -56, 16, brush(kSolidBrush, kRed));
  middle.alignment = kTextAlignMiddle;
  addRecord(test, kTextKind, middle);
  TextRecord styled = text(u"Bold", 188, -24, 18, brush(kSolidBrush, kBlue));
  // The text ends at x = 188, which keeps it inside the 192 pixel wide picture.
  styled.alignment = kTextAlignEnd;
  styled.font.lfWeight = 700;
  styled.font.lfItalic = 1;
  styled.font.lfUnderline = 1;
  const char16_t arial[] = u"Arial";  // served by a sans face (Liberation Sans)
  // The array's end lies after its terminating zero, so the copied face name is terminated too.
  std::copy(std::begin(arial), std::end(arial), styled.font.lfFaceName);
  addRecord(test, kTextKind, styled);
  TextRecord outlined = text(u"Ab", 150, -60, 22, brush(kSolidBrush, 0x00FFFF));
  // The alignment field carries two things at once, the anchor position and a bit asking for the
  // outline as well as the fill.
  outlined.alignment = kTextAlignStart | kTextFillAndOutline;
  outlined.pen = pen(kSolidPen, 1, kBlack);
  addRecord(test, kTextKind, outlined);
  TextRecord turned = text(u"up", 16, -60, 12, brush(kSolidBrush, kGreen));
  // The escapement is in tenths of a degree, so 900 is a quarter turn.
  turned.font.lfEscapement = 900;  // counter-clockwise: reads upwards
  addRecord(test, kTextKind, turned);
}

// A 4 x 2 bitmap of eight colours, stretched into (8, -8) - (56, -40).
struct ImageFixture {
  raster::BitmapRecord bitmap{};
  ImageFixture() {
    raster::describeBitmap(bitmap, sizeof bitmap, 4, 2, 24);
    raster::allocatePixels(bitmap, 1);
    const std::uint32_t colours[2][4] = {{kRed, kGreen, kBlue, kBlack}, {0x00FFFF, 0xFF00FF, 0xFFFF00, 0x808080}};
    for (int row = 0; row < 2; ++row) {  // row 0 of the picture is the top one, stored last
      // Rows are stepped by bytesPerRow and not by 4 x 3 = 12 bytes, since a stored row may be
      // padded.
      std::uint8_t* pixel = bitmap.pixels + std::size_t(1 - row) * std::size_t(bitmap.bytesPerRow);
      for (int x = 0; x < 4; ++x, pixel += 3) {
        // A pixel is stored blue, green, red, while a colour has red lowest, so the bytes are
        // swapped: 0x00FFFF is written as 0, 255, 255 and shows as yellow.
        pixel[0] = std::uint8_t(colours[row][x] >> 16);
        pixel[1] = std::uint8_t(colours[row][x] >> 8);
        pixel[2] = std::uint8_t(colours[row][x]);
      }
    }
  }
  // The fixture owns the pixels, so they stay valid until the scope that holds it ends.
  ~ImageFixture() { raster::freePixels(bitmap); }
};

void buildImage(DrawingTest& test) {
  ImageFixture fixture;
  ImageRecord image{};
  objectDefaults(&image);
  image.header.size = sizeof(ImageRecord);
  image.header.kind = kImageKind;
  image.corner1 = point(8, -8);
  // The target is 48 x 32, so each source pixel covers 12 x 16 pixels of the picture.
  image.corner2 = point(56, -40);
  image.bitmapBlockSize = 168;
  // Copies the description along with the pixel pointer, not the pixels. The fixture therefore has
  // to be alive when the object is added below.
  image.bitmap = fixture.bitmap;
  addRecord(test, kImageKind, image);  // the kernel keeps its own copy of the pixels
  // The flag belongs to the drawing and not to the image object. Setting it after the add is early
  // enough, because painting starts only when the build function has returned.
  test.handle_.renderFlag = kRenderAliased;
}

// Hides objects in three ways: by a flag on the object, by a flag on a group instance and by an
// invisible layer. Only the green square should remain.
void buildHidden(DrawingTest& test) {
  RectangleRecord hidden = rectangle(0, 0, 64, -64, noPen(), brush(kSolidBrush, kRed));
  hidden.header.flags = kHiddenFlag;
  addRecord(test, kRectangleKind, hidden);
  const GroupId contents = test.group();
  const RectangleRecord inGroup = rectangle(0, -32, 64, -64, noPen(), brush(kSolidBrush, kBlue));
  test.addTo(contents, kRectangleKind, &inGroup);
  GroupInstanceRecord use = instance(contents);
  // The rectangle in the group is not hidden itself, so the flag on the instance has to cover the
  // contents.
  use.header.flags = kHiddenFlag;
  addRecord(test, kGroupInstanceKind, use);
  addRecord(test, kRectangleKind, rectangle(16, -16, 48, -48, noPen(), brush(kSolidBrush, kGreen)));
  LayerRecord layer{};
  layer.size = sizeof(LayerRecord);
  layer.visible = 0;
  std::int32_t index = 0;
  ASSERT_EQ(addLayer(test.handle_, layer, &index, 4), kOk);
  // Objects added from here on belong to the invisible layer, which is why this part comes last.
  ASSERT_EQ(selectLayer(test.handle_, index), kOk);
  addRecord(test, kRectangleKind, rectangle(0, 0, 32, -32, noPen(), brush(kSolidBrush, kBlack)));
}

// One group is placed twice, first only moved, then scaled, turned and moved, so the same contents
// must serve both instances.
void buildGroup(DrawingTest& test) {
  const GroupId contents = test.group();
  const RectangleRecord bar = rectangle(0, 0, 24, -8, pen(kSolidPen, 1, kBlack), brush(kSolidBrush, kRed));
  test.addTo(contents, kRectangleKind, &bar);
  const CircleRecord dot = circle(24, -8, 6, noPen(), brush(kSolidBrush, kBlue));
  test.addTo(contents, kCircleKind, &dot);
  GroupInstanceRecord plain = instance(contents);
  plain.translation = point(8, -8);
  addRecord(test, kGroupInstanceKind, plain);
  GroupInstanceRecord turned = instance(contents);
  turned.translation = point(48, -80);
  // Enlarges the 24 x 8 bar to 36 x 12.
  turned.scale = KernelPoint{1.5, 1.5, 1, 0};
  turned.rotation = KernelPoint{0, 0, 45, 0};  // counter-clockwise
  addRecord(test, kGroupInstanceKind, turned);
}

// Width and height serve as both the extents and the picture size. A new case also needs its
// reference image under vector_kernel.
const PaintCase kPaintCases[] = {
    {"shapes", 96, 96, buildShapes},       {"dashes", 128, 64, buildDashes},
    {"hatches", 192, 64, buildHatches},    {"gradients", 128, 64, buildGradients},
    {"fill_rules", 128, 128, buildFillRules}, {"clips", 128, 64, buildClips},
    {"text", 192, 64, buildText},          {"image", 64, 64, buildImage},
    {"hidden", 64, 64, buildHidden},       {"group_instances", 96, 96, buildGroup},
};

// DrawingTest brings the drawing and its helpers, the parameter interface brings the case; TEST_P
// needs both.
class ReferenceImageTest : public DrawingTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(ReferenceImageTest, MatchesItsReference) {
  const PaintCase& paintCase = GetParam();
  setExtents(0, -paintCase.height, paintCase.width, 0);
  paintCase.build(*this);
  const Image image = paint(paintCase.width, paintCase.height);
  EXPECT_TRUE(svgfilter::testing::matchesReference(image, SVGFILTER_TEST_DATA,
                                                   std::string("vector_kernel/") + paintCase.name,
                                                   SVGFILTER_TEST_OUTPUT));
}

// Uses the case name in place of a running number, so a failing test names its drawing.
INSTANTIATE_TEST_SUITE_P(VectorKernel, ReferenceImageTest, ::testing::ValuesIn(kPaintCases),
                         [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

using PaintPropertyTest = DrawingTest;

TEST_F(PaintPropertyTest, ExtentsMapUniformlyAndCentredYUp) {
  setExtents(0, -50, 100, 0);  // 100 x 50 into 200 x 200: scale 2, 50 rows above and below
  addRecord(*this, kRectangleKind, rectangle(0, 0, 50, -50, noPen(), brush(kSolidBrush, kRed)));  // left half
  const Image image = paint(200, 200);
  // The width limits the scale: 200 / 100 = 2 against 200 / 50 = 4. Column 50 is then x = 25, in
  // the red half, and column 150 is x = 75, outside it.
  EXPECT_EQ(image.at(50, 100), (Rgb{255, 0, 0}));
  EXPECT_EQ(image.at(150, 100), (Rgb{255, 255, 255}));
  // The picture fills rows 50 to 149, so row 45 lies above it, row 52 just inside and row 155
  // below.
  EXPECT_EQ(image.at(50, 45), (Rgb{255, 255, 255}));
  EXPECT_EQ(image.at(50, 52), (Rgb{255, 0, 0}));
  EXPECT_EQ(image.at(50, 155), (Rgb{255, 255, 255}));

  // The view origin scrolls the picture left and up.
  ASSERT_EQ(setViewOrigin(handle_, DevicePoint{60, 0}), kOk);
  // Shifted left by 60, the red half now ends at column 40, so column 50 is white.
  EXPECT_EQ(paint(200, 200).at(50, 100), (Rgb{255, 255, 255}));
  // Updating the view undoes the scrolling, and column 50 is red again.
  ASSERT_EQ(updateView(handle_, 0), kOk);
  EXPECT_EQ(paint(200, 200).at(50, 100), (Rgb{255, 0, 0}));
}

TEST_F(PaintPropertyTest, SkipsObjectsTheRasteriserCannotRepresent) {
  setExtents(0, -32, 32, 0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  addRecord(*this, kRectangleKind, rectangle(nan, 0, 32, -32, noPen(), brush(kSolidBrush, kRed)));
  // If its far corner were clamped to the device range instead, this rectangle would cover the
  // whole picture in red.
  addRecord(*this, kRectangleKind, rectangle(-1e12, 1e12, 32, -32, noPen(), brush(kSolidBrush, kRed)));
  addRecord(*this, kCircleKind, circle(16, -16, inf, noPen(), brush(kSolidBrush, kRed)));
  TextRecord huge = text(u"W", 0, -16, 1e15, brush(kSolidBrush, kRed));
  addRecord(*this, kTextKind, huge);
  const GroupId flat = group();
  const RectangleRecord inner = rectangle(0, 0, 32, -32, noPen(), brush(kSolidBrush, kRed));
  // The rectangle in the group is ordinary and fills the picture; only the zero scale of the
  // instance keeps it from showing.
  addTo(flat, kRectangleKind, &inner);
  GroupInstanceRecord squashed = instance(flat);
  squashed.scale = KernelPoint{0, 1, 1, 0};  // no area: nothing to draw
  addRecord(*this, kGroupInstanceKind, squashed);
  // Added last to show that painting carries on after the skipped objects and does not stop at the
  // first one.
  addRecord(*this, kRectangleKind, rectangle(8, -8, 24, -24, noPen(), brush(kSolidBrush, kGreen)));
  const Image image = paint(32, 32);
  for (const Rgb& pixel : image.pixels) ASSERT_NE(pixel, (Rgb{255, 0, 0}));
  EXPECT_EQ(image.at(16, 16), (Rgb{0, 255, 0}));
}

TEST_F(PaintPropertyTest, RenderFlagTurnsAntiAliasingOff) {
  setExtents(0, -64, 64, 0);
  addRecord(*this, kCircleKind, circle(32, -32, 25, pen(kSolidPen, 3, kBlack), brush(kSolidBrush, kBlue)));
  addRecord(*this, kLineKind, line(0, 0, 64, -50, pen(kSolidPen, 1, kRed)));
  addRecord(*this, kTextKind, text(u"Ag", 4, -60, 14, brush(kSolidBrush, kGreen)));
  // Collects the distinct colours of a picture; how often each one occurs does not matter.
  const auto colours = [](const Image& image) {
    std::set<std::tuple<int, int, int>> found;
    for (const Rgb& pixel : image.pixels) found.insert({pixel.r, pixel.g, pixel.b});
    return found;
  };
  // The drawing uses four colours on white. Anything beyond these five comes from blended edge
  // pixels.
  EXPECT_GT(colours(paint(64, 64)).size(), 5u);
  handle_.renderFlag = kRenderAliased;
  const std::set<std::tuple<int, int, int>> expected = {
      {255, 255, 255}, {0, 0, 0}, {0, 0, 255}, {255, 0, 0}, {0, 255, 0}};
  // Comparing whole sets works both ways: no blended colour may occur, and each of the five must
  // still be present, so no object may vanish.
  EXPECT_EQ(colours(paint(64, 64)), expected);
}

TEST_F(PaintPropertyTest, RefusesOtherOptionsAndPaintsNothingWithoutExtents) {
  raster::BitmapRecord bitmap{};
  ASSERT_EQ(raster::describeBitmap(bitmap, sizeof bitmap, 8, 8, 24), kOk);
  ASSERT_EQ(raster::allocatePixels(bitmap, 1), kOk);
  raster::DeviceContext* context = raster::createDeviceContext(bitmap);
  ASSERT_NE(context, nullptr);
  // The drawing is painted directly here, without the paint helper, so the destination is set by
  // hand.
  handle_.destination = DeviceRect{0, 0, 8, 8};
  // The two calls differ only in the last argument: 0 is refused, 1 is accepted.
  EXPECT_EQ(paintDrawing(*context, handle_, 0), kMissing);
  EXPECT_EQ(paintDrawing(*context, handle_, 1), kOk);  // an empty drawing
  // The context was created on the bitmap, so it is released before the pixels are freed.
  raster::releaseDeviceContext(context);
  raster::freePixels(bitmap);
}

}  // namespace
}  // namespace svgfilter::vector::testing

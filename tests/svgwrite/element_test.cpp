// Each kind of drawing object as its SVG element, saved through the kernel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "svgfilter/result_codes.h"
#include "svgwrite/shape_elements.h"
#include "svgwrite/style_records.h"
#include "tests/svgwrite/writer_fixture.h"

namespace svgfilter::svgwrite {
namespace {

using namespace testing;  // the fixture's builders
using vector::kBezierToType;
using vector::kCloseFigureType;
using vector::kLineToType;
using vector::kMoveToType;

using ElementTest = WriterTest;

// Places a group in the drawing at a scale of 1 on all axes. The header, group and scale are set
// after objectDefaults, so these values stand whatever the defaults fill in.
vector::GroupInstanceRecord instanceOf(const vector::GroupId& group) {
  vector::GroupInstanceRecord record{};
  vector::objectDefaults(&record);
  record.header.size = sizeof(record);
  record.header.kind = vector::kGroupInstanceKind;
  record.group = group;
  record.scale = KernelPoint{1, 1, 1, 0};
  return record;
}

// One object of every kind but images (whose PNG bytes depend on the
// encoder's version), in kernel coordinates whose y is the document's
// negated: extents (0, -100) to (200, 0) at scale 1.
TEST_F(ElementTest, EveryKindIsWrittenAsItsElement) {
  setExtents(0, -100, 200, 0);
  const auto lineRecord = line(point(10, -10), point(60, -40), pen(vector::kDashPen, 2, kRed));
  add(vector::kLineKind, &lineRecord);
  const auto rect = rectangle(point(10, -50), point(60, -90), solidPen(1, kBlack),
                              brush(vector::kHatchedBrush, kRed, vector::kCrossHatch));
  add(vector::kRectangleKind, &rect);
  const std::vector<KernelPoint> linePoints = {point(70, -10), point(90, -40), point(110, -10.5)};
  const auto polylineRecord = polyline(linePoints, pen(vector::kSolidPen | 0x200 | 0x1000, 3, kBlue));
  add(vector::kPolylineKind, &polylineRecord);
  const std::vector<KernelPoint> cornerPoints = {point(70, -50), point(110, -50), point(110, -90), point(70, -90)};
  const auto polygonRecord = polygon(cornerPoints, noPen(), solidBrush(kGreen), vector::kAlternateFill);
  add(vector::kPolygonKind, &polygonRecord);
  const auto ellipseRecord = ellipse(point(140, -30), 20, 10, solidPen(0, kBlack), solidBrush(0x336699));
  add(vector::kEllipseKind, &ellipseRecord);
  // Hidden objects are still added to the drawing, so the golden file also fixes how a hidden one
  // is written.
  auto hidden = circle(point(180, -30), 15, solidPen(1, kBlack), solidBrush(kRed));
  hidden.header.flags = vector::kHiddenFlag;
  add(vector::kCircleKind, &hidden);
  const std::vector<KernelPoint> pathPoints = {point(120, -60), point(150, -60), point(140, -70), point(160, -90),
                                               point(130, -95), point(120, -60)};
  // One type per point: a move, a line, a curve whose third point closes the figure, and a last
  // move with nothing drawn after it.
  const std::vector<std::uint8_t> pathTypes = {kMoveToType, kLineToType, kBezierToType, kBezierToType,
                                               kBezierToType | kCloseFigureType, kMoveToType};
  auto path = polyDraw(pathPoints, pathTypes, solidPen(1, kBlack), brush(vector::kHatchedBrush, 0, 2));
  path.header.flags = vector::kEvenOddFlag;
  add(vector::kPolyDrawKind, &path);
  auto label = text(u"Hi & <you> \u00e9", point(100, -80), -12.7);
  label.alignment = vector::kTextAlignMiddle;
  label.font.lfWeight = 700;
  add(vector::kTextKind, &label);

  // A group instance writes nothing; its group's objects follow it.
  vector::GroupRecord description{};
  description.size = sizeof(description);
  vector::GroupId group{};
  // addGroup fills in the id, so it must come before both the object put into the group and the
  // instance that refers to it.
  ASSERT_EQ(vector::addGroup(handle_, description, group, 4), kOk);
  const auto inGroup = rectangle(point(180, -60), point(195, -95), noPen(), solidBrush(kBlue));
  // This rectangle goes into the group's container and not straight into the drawing, so it can
  // reach the document only through the instance.
  ASSERT_EQ(vector::addObjectToContainer(handle_, group, vector::kRectangleKind, &inGroup, nullptr), kOk);
  const auto instance = instanceOf(group);
  add(vector::kGroupInstanceKind, &instance);

  expectGolden(saved(), "elements.svg");
}

// The corners are given with y falling from 20 to 5. The element must start at the smaller x and
// at the document's top edge, which is 100 - 20 = 80, with a height of 20 - 5 = 15.
TEST_F(ElementTest, ARectangleRunsFromItsSmallerCorner) {
  setExtents(0, 0, 100, 100);
  const auto rect = rectangle(point(10, 20), point(50, 5), noPen(), solidBrush(kRed));
  add(vector::kRectangleKind, &rect);
  EXPECT_EQ(objectsOf(saved()),
            "\t<rect x=\"10\" y=\"80\" width=\"40\" height=\"15\" fill=\"#FF0000\" stroke=\"none\" />\r\n");
}

// A width of 1740 is reduced to 870, hence the scale 0.5. Radius 30 becomes 15 and pen width 3
// becomes 1.5, just as the centre (100, -100) becomes (50, 50). The text height 12.7 gives 6.35,
// which is written as 6.
TEST_F(ElementTest, LengthsAreScaledWithThePoints) {
  setExtents(0, -1740, 1740, 0);  // scale 0.5
  const auto round = circle(point(100, -100), 30, solidPen(3, kRed), solidBrush(kBlue));
  add(vector::kCircleKind, &round);
  const auto label = text(u"x", point(0, -200), -12.7);
  add(vector::kTextKind, &label);
  EXPECT_EQ(objectsOf(saved()),
            "\t<circle cx=\"50\" cy=\"50\" r=\"15\" fill=\"#0000FF\" stroke=\"#FF0000\" stroke-width=\"1.5\" />\r\n"
            "\t<text x=\"0\" y=\"100\" font-family=\"DejaVu Sans\" font-size=\"6\" fill=\"#000000\" "
            "stroke=\"none\" text-anchor=\"start\" >\r\n"
            "x\r\n\t</text>\r\n");
}

// A type list with the number of points to go with it, and the path data it must produce.
struct PolyDrawCase {
  const char* what;
  std::vector<std::uint8_t> types;
  std::size_t pointCount;
  const char* path;  // the d attribute, or null for no element
};

// Three Bezier types in a row make one C command, and the close bit adds a Z after the point it is
// set on. Z has no space after it, so a following move gives "ZM4,4". A curve with fewer than
// three types at the end is left out, and if nothing else remains no element is written.
TEST_F(ElementTest, PolyDrawListsBecomePathCommands) {
  setExtents(0, -100, 100, 0);
  const PolyDrawCase cases[] = {
      {"move, lines, close, move, curve",
       {kMoveToType, kLineToType, kLineToType | kCloseFigureType, kMoveToType, kBezierToType, kBezierToType,
        kBezierToType},
       7, "M1,1 L2,2 L3,3 ZM4,4 C5,5 6,6 7,7 "},
      {"a curve closed by its third type", {kMoveToType, kBezierToType, kBezierToType, kBezierToType | 1}, 4,
       "M1,1 C2,2 3,3 4,4 Z"},
      {"a short last curve is dropped", {kMoveToType, kLineToType, kBezierToType, kBezierToType}, 4, "M1,1 L2,2 "},
      {"a move closed at once", {kMoveToType | kCloseFigureType, kLineToType}, 2, "M1,1 ZL2,2 "},
      // A type with neither bit takes no point, so the next type takes it.
      {"a type without a command", {kMoveToType, 0, kLineToType}, 3, "M1,1 L2,2 "},
      {"no points", {}, 0, nullptr},
      {"only a short curve", {kBezierToType, kBezierToType}, 2, nullptr},
  };
  for (const PolyDrawCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous row's object has to go, so the drawing is made anew; the extents belong to the
    // drawing and must be set again.
    vector::releaseDrawing(handle_);
    ASSERT_EQ(vector::initDrawing(handle_), kOk);
    setExtents(0, -100, 100, 0);
    std::vector<KernelPoint> points;
    // Point i lies at (i, -i) and is written as "i,i", so the numbers in the path tell which point
    // each command took.
    for (std::size_t i = 1; i <= c.pointCount; ++i) points.push_back(point(double(i), -double(i)));
    const auto record = polyDraw(points, c.types, noPen(), brush(vector::kHollowBrush, 0));
    add(vector::kPolyDrawKind, &record);
    // A null path stands for no element at all, so the expected text is then empty and not a path
    // with an empty d attribute.
    const std::string expected =
        c.path == nullptr ? "" : std::string("\t<path d=\"") + c.path + "\" fill=\"none\" stroke=\"none\" />\r\n";
    EXPECT_EQ(objectsOf(saved()), expected);
  }
}

// A single point draws nothing, for the polyline and the polygon alike. Two points are enough for
// a polygon, and its coordinate 2.5 keeps its fraction.
TEST_F(ElementTest, PointListsOfFewerThanTwoPointsWriteNothing) {
  setExtents(0, -100, 100, 0);
  const std::vector<KernelPoint> one = {point(1, -1)};
  const auto lonePolyline = polyline(one, solidPen(1, kRed));
  add(vector::kPolylineKind, &lonePolyline);
  const auto lonePolygon = polygon(one, solidPen(1, kRed), solidBrush(kRed), vector::kWindingFill);
  add(vector::kPolygonKind, &lonePolygon);
  const std::vector<KernelPoint> two = {point(1, -1), point(2.5, -2)};
  const auto shortPolygon = polygon(two, noPen(), solidBrush(kRed), vector::kWindingFill);
  add(vector::kPolygonKind, &shortPolygon);
  EXPECT_EQ(objectsOf(saved()), "\t<polygon points=\"1, 1, 2.5, 2\" fill=\"#FF0000\" stroke=\"none\" />\r\n");
}

// The kernel keeps no point objects; the circle it is written as has a
// radius of 0 and no fill attribute.
TEST(PointTest, APointIsACircleOfRadius0WithoutFill) {
  // The writer is driven directly here, without a drawing or a save, so the styles that a save
  // would derive from records are put together by hand.
  SVGWriter writer;
  ASSERT_EQ(writer.open((freshDirectory("point") / "out.svg").u16string(), WriterOptions{0, 1, 1}), kOk);
  // Opening the writer already produces text; its length is noted so that the comparison sees the
  // circle alone.
  const std::size_t prologue = writer.text().size();
  StrokeStyle stroke;
  ASSERT_EQ(strokeFromPen(solidPen(1, kGreen), 1, stroke), kOk);
  // A null fill style leaves the attribute out altogether, unlike a hollow brush, which is written
  // as fill="none".
  writeCircle(writer, DocumentPoint{3, 4}, 0, ElementStyle{nullptr, &stroke, 0});
  EXPECT_EQ(writer.text().substr(prologue),
            "<circle cx=\"3\" cy=\"4\" r=\"0\" stroke=\"#00FF00\" stroke-width=\"1\" />\r\n");
}

}  // namespace
}  // namespace svgfilter::svgwrite

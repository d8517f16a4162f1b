// The converter end to end: small documents through the reading stage and
// the converter, checked on the kernel objects they produce.
#include <gtest/gtest.h>

#include <cmath>

#include "svgfilter/result_codes.h"
#include "tests/convert/load_support.h"

namespace svgfilter::convert::testing {
namespace {

using vector::KernelPoint;

// The expectations are non-fatal, so a wrong x does not hide a wrong y. Callers give y as the
// kernel stores it, which is the document's y negated.
void expectPoint(const KernelPoint& point, double x, double y, double tolerance = 1e-9) {
  EXPECT_NEAR(point.x, x, tolerance);
  EXPECT_NEAR(point.y, y, tolerance);
}

// The y axis flips between document and kernel, so the document's top edge becomes the maximum. A
// view box of "10 20 100 50" covers y 20 to 70 in the document and -70 to -20 in the kernel,
// giving the minimum (10, -70) and the maximum (110, -20). Physical units count 96 pixels to the
// inch: 10cm is 10 / 2.54 × 96 = 377.95.
TEST(Conversion, TheRootSetsExtentsAndAFrame) {
  struct Case {
    const char* root;
    double minX, minY, maxX, maxY;
  };
  const Case cases[] = {
      {"width=\"300\" height=\"200\"", 0, -200, 300, 0},
      {"viewBox=\"10 20 100 50\"", 10, -70, 110, -20},
      {"width=\"10cm\" height=\"1in\"", 0, -96, 377.95275590551182, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.root);
    // The root has no children, so the extents and the single path object can come from its
    // attributes alone.
    LoadedDrawing drawing(std::string("<?xml version=\"1.0\"?><svg ") + c.root + "/>");
    ASSERT_EQ(drawing.result(), kOk);
    expectPoint(drawing.minimum(), c.minX, c.minY, 1e-6);
    expectPoint(drawing.maximum(), c.maxX, c.maxY, 1e-6);
    const auto frames = drawing.objectsOfKind(vector::kPolyDrawKind);
    ASSERT_EQ(frames.size(), 1u);
    // The flag is masked out before comparing, so other header bits may be set without failing the
    // test.
    EXPECT_EQ(frames[0].record.header.flags & vector::kClipOutlineFlag, vector::kClipOutlineFlag);
    EXPECT_EQ(frames[0].points.size(), 5u);
    expectPoint(frames[0].points[0], c.minX, c.maxY, 1e-6);  // the frame starts at the view box's origin
  }
}

// With a percentage width and no height there is no frame object, and the extents come from the
// rectangle instead: x 5 to 15, and document y 5 to 15, which is -15 to -5 in the kernel.
TEST(Conversion, ARootSizedByPercentageSetsNoExtentsOfItsOwn) {
  LoadedDrawing drawing("<?xml version=\"1.0\"?><svg width=\"100%\"><rect x=\"5\" y=\"5\" width=\"10\" height=\"10\"/></svg>");
  ASSERT_EQ(drawing.result(), kOk);
  EXPECT_TRUE(drawing.objectsOfKind(vector::kPolyDrawKind).empty());
  expectPoint(drawing.minimum(), 5, -15);
  expectPoint(drawing.maximum(), 15, -5);
}

// Five elements give five objects in document order, which the indexes below depend on. A
// rectangle is stored as two opposite corners, so the second is (10 + 30, -(20 + 40)) = (40, -60).
TEST(Conversion, RectanglesCirclesEllipsesAndLines) {
  LoadedDrawing drawing(
      "<rect x=\"10\" y=\"20\" width=\"30\" height=\"40\"/>"
      "<circle cx=\"5\" cy=\"6\" r=\"7\"/><ellipse cx=\"1\" cy=\"2\" rx=\"3\" ry=\"4\"/>"
      "<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" stroke=\"red\"/><line/>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto objects = drawing.objects();
  ASSERT_EQ(objects.size(), 5u);
  expectPoint(objects[0].record.rectangle.corner1, 10, -20);
  expectPoint(objects[0].record.rectangle.corner2, 40, -60);
  expectPoint(objects[1].record.circle.centre, 5, -6);
  EXPECT_EQ(objects[1].record.circle.r, 7);
  EXPECT_EQ(objects[2].record.ellipse.rx, 3);
  EXPECT_EQ(objects[2].record.ellipse.ry, 4);
  expectPoint(objects[3].record.line.point2, 3, -4);
  // Colours keep red in the low byte, so pure red is 0x0000FF and not 0xFF0000.
  EXPECT_EQ(objects[3].record.line.pen.colour, 0x0000FFu);
  // A line without attributes is still stored, with both ends at the origin, rather than dropped.
  expectPoint(objects[4].record.line.point1, 0, 0);
  expectPoint(objects[4].record.line.point2, 0, 0);
}

// Only rx is given, yet the corners are rounded. The outline starts where the top edge leaves the
// first corner's curve, at x + rx = 15, and its last point both ends a Bezier curve and closes the
// figure.
TEST(Conversion, RoundedRectanglesArePathsOfTwentyOnePoints) {
  LoadedDrawing drawing("<rect x=\"10\" y=\"20\" width=\"30\" height=\"40\" rx=\"5\"/>");
  const auto paths = drawing.objectsOfKind(vector::kPolyDrawKind);
  ASSERT_EQ(paths.size(), 1u);
  ASSERT_EQ(paths[0].points.size(), 21u);
  expectPoint(paths[0].points[0], 15, -20);
  EXPECT_EQ(paths[0].types.front(), vector::kMoveToType);
  EXPECT_EQ(paths[0].types.back(), vector::kBezierToType | vector::kCloseFigureType);
}

// The translation is worked into the rectangle's own coordinates: (1, 2) moves to (11, 22) and is
// stored as (11, -22). The instance must therefore stay the identity, or the content would be
// moved twice.
TEST(Conversion, AGroupsTransformMovesItsObjectsAndItsInstanceIsTheIdentity) {
  LoadedDrawing drawing("<g transform=\"translate(10,20)\"><rect x=\"1\" y=\"2\" width=\"3\" height=\"4\"/></g>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto objects = drawing.objects();
  ASSERT_EQ(objects.size(), 2u);
  ASSERT_EQ(objects[0].descriptor.kind, vector::kGroupInstanceKind);
  const vector::GroupInstanceRecord& instance = objects[0].record.groupInstance;
  expectPoint(instance.translation, 0, 0);
  expectPoint(instance.scale, 1, 1);
  EXPECT_EQ(instance.rotation.z, 0);
  // Membership is by id: the object's container equals the id of the group that the instance
  // refers to.
  EXPECT_EQ(objects[1].descriptor.container, instance.group.id);
  expectPoint(objects[1].record.rectangle.corner1, 11, -22);
  expectPoint(objects[1].record.rectangle.corner2, 14, -26);
}

// The inner transform applies first. The rectangle's corner (1, 1) is scaled to (2, 2) and then
// moved to (12, 2), whereas the reverse order would put it at x = 22. For the rotation, (100, 50)
// lies 50 to the right of the centre (50, 50), so a quarter turn takes it to (50, 100), stored as
// (50, -100).
TEST(Conversion, TransformsComposeAndRotationsKeepTheirCentre) {
  LoadedDrawing drawing(
      "<g transform=\"translate(10,0)\"><g transform=\"scale(2)\"><rect x=\"1\" y=\"1\" width=\"1\" height=\"1\"/></g></g>"
      "<line x1=\"100\" y1=\"50\" x2=\"0\" y2=\"0\" transform=\"rotate(90 50 50)\"/>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto rects = drawing.objectsOfKind(vector::kRectangleKind);
  ASSERT_EQ(rects.size(), 1u);
  expectPoint(rects[0].record.rectangle.corner1, 12, -2);
  expectPoint(rects[0].record.rectangle.corner2, 14, -4);
  const auto lines = drawing.objectsOfKind(vector::kLineKind);
  ASSERT_EQ(lines.size(), 1u);
  expectPoint(lines[0].record.line.point1, 50, -100);
  // Both groups close after the rectangle, each with an instance.
  EXPECT_EQ(drawing.objectsOfKind(vector::kGroupInstanceKind).size(), 2u);
}

// Two corners cannot describe a turned rectangle, so it becomes a path. The types are one move
// (6), three lines (2) and a line that closes the figure (3, which is 2 with the close bit). The
// corner (10, 0) turns to (7.07, 7.07) and its y is then negated.
TEST(Conversion, ARotatedRectangleIsAClosedPath) {
  LoadedDrawing drawing("<rect width=\"10\" height=\"10\" transform=\"rotate(45)\"/>");
  const auto paths = drawing.objectsOfKind(vector::kPolyDrawKind);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0].types, (std::vector<std::uint8_t>{6, 2, 2, 2, 3}));
  expectPoint(paths[0].points[1], 10 / std::sqrt(2.0), -10 / std::sqrt(2.0));
}

// Four elements give five objects, because the first polyline is filled and splits into a polygon
// for the fill and a polyline for the stroke. With fill "none", or with only two points, a
// polyline yields no polygon.
TEST(Conversion, PolylinesAndPolygonsKeepFractionalPoints) {
  LoadedDrawing drawing(
      "<polyline points=\"1.5 2.5 10 0 10 10\"/><polyline points=\"0,0 10,0 10,10\" fill=\"none\"/>"
      "<polyline points=\"0,0 10,0\"/><polygon points=\"0,0 10,0 10,10\" fill-rule=\"evenodd\"/>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto objects = drawing.objects();
  const std::int32_t kinds[] = {vector::kPolygonKind, vector::kPolylineKind, vector::kPolylineKind,
                                vector::kPolylineKind, vector::kPolygonKind};
  ASSERT_EQ(objects.size(), std::size(kinds));
  for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i].descriptor.kind, kinds[i]) << i;
  // The fill's polygon has no pen, otherwise the edge from the last point back to the first would
  // be drawn although the polyline is open.
  EXPECT_EQ(objects[0].record.polygon.pen.style, vector::kNullPen);  // the fill of a filled polyline
  expectPoint(objects[1].points[0], 1.5, -2.5);
  EXPECT_EQ(objects[4].record.polygon.fillMode, vector::kAlternateFill);
}

// The same three points give three types when unfilled and four when filled, the extra one being
// the closing line (3). The second path names no fill and still gets a solid brush, so filling is
// the default.
TEST(Conversion, PathsCloseWhenFilledAndFlagEvenOdd) {
  LoadedDrawing drawing(
      "<path d=\"M0 0 L10 0 L10 10\" fill=\"none\"/><path d=\"M0 0 L10 0 L10 10\"/>"
      "<path d=\"M0 0 L10 0 L10 10\" fill-rule=\"evenodd\"/>");
  const auto paths = drawing.objectsOfKind(vector::kPolyDrawKind);
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(paths[0].types, (std::vector<std::uint8_t>{6, 2, 2}));
  EXPECT_EQ(paths[1].types, (std::vector<std::uint8_t>{6, 2, 2, 3}));
  EXPECT_EQ(paths[1].record.polyDraw.brush.style, vector::kSolidBrush);
  EXPECT_EQ(paths[2].record.header.flags & vector::kEvenOddFlag, vector::kEvenOddFlag);
}

// The document defines no element called brushCross, so that id is recognised by its name and
// turned into a hatch style. The gradient is looked up by its id among the definitions.
TEST(Conversion, GradientAndHatchFillsOfPaths) {
  LoadedDrawing drawing(
      "<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/><stop offset=\"1\" stop-color=\"blue\"/>"
      "</linearGradient></defs>"
      "<path d=\"M0 0 L10 0 L10 10 Z\" fill=\"url(#g)\"/><path d=\"M0 0 L10 0 L10 10 Z\" fill=\"url(#brushCross)\"/>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto paths = drawing.objectsOfKind(vector::kPolyDrawKind);
  ASSERT_EQ(paths.size(), 2u);
  const vector::BrushRecord& gradient = paths[0].record.polyDraw.brush;
  EXPECT_EQ(gradient.style, vector::kGradientBrush);
  EXPECT_EQ(gradient.colour, 0x0000FFu);
  // A gradient brush carries its second colour in the hatch field. The cast to unsigned lets it be
  // compared as a colour, here pure blue.
  EXPECT_EQ(static_cast<std::uint32_t>(gradient.hatch), 0xFF0000u);
  // The default vector runs left to right across the bounding box.
  EXPECT_EQ(gradient.gradientUnits, vector::kGradientBoundingBox);
  EXPECT_EQ(gradient.gradientX1, 0);
  EXPECT_EQ(gradient.gradientX2, 1);
  EXPECT_EQ(gradient.gradientY2, 0);
  EXPECT_EQ(paths[1].record.polyDraw.brush.style, vector::kHatchedBrush);
  EXPECT_EQ(paths[1].record.polyDraw.brush.hatch, vector::kCrossHatch);
}

// A vector in user space has to follow the path's transform, or the gradient would stay behind
// when the path moves. The start (0, 0) goes to (5, 5) and is stored as (5, -5); the end (0, 10)
// goes to (5, 15), so its y becomes -15.
TEST(Conversion, AUserSpaceGradientVectorIsMappedLikeThePath) {
  LoadedDrawing drawing(
      "<linearGradient id=\"v\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"10\">"
      "<stop offset=\"0\" stop-color=\"red\"/><stop offset=\"1\" stop-color=\"blue\"/></linearGradient>"
      "<path d=\"M0 0 H10 V10 H0 Z\" fill=\"url(#v)\" transform=\"translate(5 5)\"/>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto paths = drawing.objectsOfKind(vector::kPolyDrawKind);
  ASSERT_EQ(paths.size(), 1u);
  const vector::BrushRecord& brush = paths[0].record.polyDraw.brush;
  EXPECT_EQ(brush.gradientUnits, vector::kGradientDrawing);
  EXPECT_EQ(brush.gradientX1, 5);
  EXPECT_EQ(brush.gradientY1, -5);
  EXPECT_EQ(brush.gradientY2, -15);
}

// Undrawn shapes are kept as objects with the hidden flag, so all three rectangles are counted.
// The flags are compared whole, so no other bit may be set either.
TEST(Conversion, ShapesInsideDefsAreHiddenAndDisplayNoneToo) {
  LoadedDrawing drawing("<defs><rect width=\"1\" height=\"1\"/></defs><rect width=\"1\" height=\"1\" display=\"none\"/>"
                        "<rect width=\"1\" height=\"1\"/>");
  const auto rects = drawing.objectsOfKind(vector::kRectangleKind);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_EQ(rects[0].record.header.flags, vector::kHiddenFlag);
  EXPECT_EQ(rects[1].record.header.flags, vector::kHiddenFlag);
  EXPECT_EQ(rects[2].record.header.flags, 0);
}

TEST(Conversion, AClippedElementInsideAGroupHasItsOutlinesInTheGroup) {
  LoadedDrawing drawing(
      "<clipPath id=\"c\"><rect x=\"0\" y=\"0\" width=\"5\" height=\"5\"/></clipPath>"
      "<g><rect width=\"10\" height=\"10\" clip-path=\"url(#c)\"/></g>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto objects = drawing.objects();
  // The clip path's hidden rectangle, the group instance, then inside the
  // group: the outline, the clipped rectangle and the empty outline.
  ASSERT_EQ(objects.size(), 5u);
  EXPECT_EQ(objects[0].record.header.flags, vector::kHiddenFlag);
  const std::int32_t group = objects[1].record.groupInstance.group.id;
  // Both outlines have to sit in the same group as the object they enclose, as a clip opened in
  // one container and ended in another would not surround it.
  for (int i = 2; i < 5; ++i) EXPECT_EQ(objects[i].descriptor.container, group) << i;
  EXPECT_EQ(objects[2].record.header.flags, vector::kClipOutlineFlag);
  EXPECT_EQ(objects[2].points.size(), 5u);
  EXPECT_EQ(objects[3].descriptor.kind, vector::kRectangleKind);
  EXPECT_EQ(objects[4].record.header.flags, vector::kClipOutlineFlag);
  EXPECT_TRUE(objects[4].points.empty());
}

// When the clip shape is itself a path, the clipped rectangle's header refers to an object by id,
// and that object is the first path in the drawing.
TEST(Conversion, AClipPathOfAPathGivesTheClipObject) {
  LoadedDrawing drawing("<clipPath id=\"c\"><path d=\"M0 0 L5 0 L5 5 Z\"/></clipPath>"
                        "<rect width=\"10\" height=\"10\" clip-path=\"url(#c)\"/>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto rects = drawing.objectsOfKind(vector::kRectangleKind);
  ASSERT_EQ(rects.size(), 1u);
  const auto paths = drawing.objectsOfKind(vector::kPolyDrawKind);
  // An empty list must stop the test here, since the next line reads the first element.
  ASSERT_FALSE(paths.empty());
  EXPECT_EQ(rects[0].record.header.clipObject, paths[0].descriptor.objectId);
}

// The rectangle before the bad reference stays in the drawing. The one that carries the reference
// and the one after it are not made, so a single rectangle remains.
TEST(Conversion, AClipPathNamingNoClipPathEndsTheWalkWithZero) {
  LoadedDrawing drawing("<rect width=\"10\" height=\"10\"/><rect width=\"1\" height=\"1\" clip-path=\"url(#none)\"/>"
                        "<rect width=\"2\" height=\"2\"/>");
  EXPECT_EQ(drawing.result(), 0);
  EXPECT_EQ(drawing.objectsOfKind(vector::kRectangleKind).size(), 1u);
}

// Each round loads the same document with a different allocation set to fail, counting up from the
// first. The document mixes clips, a rotated group, a rounded rectangle, curves, arcs, dashes and
// the simple shapes so that many allocating steps are reached.
TEST(Conversion, EveryAllocationFailureOfALoadIsNoMemoryAndLeaksNothing) {
  const std::string document =
      "<?xml version=\"1.0\"?><svg viewBox=\"0 0 100 100\">"
      "<clipPath id=\"c\"><circle r=\"5\"/></clipPath>"
      "<g transform=\"rotate(10)\"><rect width=\"10\" height=\"10\" rx=\"2\" clip-path=\"url(#c)\"/>"
      "<path d=\"M0 0 Q5 10 10 0 A5 5 0 0 1 20 0 Z\" stroke=\"red\" stroke-dasharray=\"5 5\"/></g>"
      "<polyline points=\"0 0 1 1 2 0\"/><ellipse rx=\"2\" ry=\"3\"/><line x2=\"5\"/></svg>";
  // Starting from the failure code lets the loop run at least once. It ends at the first load that
  // gives another result. That must be success, which means the load finished without reaching
  // allocation n; any other code fails the expectations.
  std::int32_t result = kNoMemory;
  for (std::int64_t n = 1; result == kNoMemory; ++n) {
    LoadedDrawing drawing(document, n);
    result = drawing.result();
    if (result != kOk) {
      EXPECT_EQ(result, kNoMemory) << "allocation " << n;
    }
  }
  EXPECT_EQ(result, kOk);
}

}  // namespace
}  // namespace svgfilter::convert::testing

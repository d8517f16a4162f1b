// The use element end to end: what it draws, with which matrix, which
// references draw nothing, and the limits that keep cycles and fan-outs
// from running away.
#include <gtest/gtest.h>

#include <string>

#include "convert/converter_state.h"
#include "platform/vector_kernel/enumerate.h"
#include "svgfilter/result_codes.h"
#include "tests/convert/load_support.h"
#include "tests/support/reference_image.h"

namespace svgfilter::convert::testing {
namespace {

using vector::KernelPoint;

void expectCorners(const LoadedObject& object, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(object.record.rectangle.corner1.x, x1, 1e-9);
  EXPECT_NEAR(object.record.rectangle.corner1.y, y1, 1e-9);
  EXPECT_NEAR(object.record.rectangle.corner2.x, x2, 1e-9);
  EXPECT_NEAR(object.record.rectangle.corner2.y, y2, 1e-9);
}

// The rectangles that are drawn (not hidden), in paint order.
std::vector<LoadedObject> visibleRectangles(LoadedDrawing& drawing) {
  std::vector<LoadedObject> visible;
  for (const LoadedObject& object : drawing.objectsOfKind(vector::kRectangleKind)) {
    if ((object.record.header.flags & vector::kHiddenFlag) == 0) visible.push_back(object);
  }
  return visible;
}

TEST(Use, DrawsARectangleFromDefsVisiblyWithItsMatrix) {
  struct Case {
    const char* use;
    double x1, y1, x2, y2;
  };
  const Case cases[] = {
      {"<use xlink:href=\"#r\"/>", 1, -2, 4, -6},
      {"<use xlink:href=\"#r\" x=\"10\" y=\"20\"/>", 11, -22, 14, -26},
      // The use's transform, then translate(x, y): scale(2) translate(10 0).
      {"<use xlink:href=\"#r\" x=\"10\" transform=\"scale(2)\"/>", 22, -4, 28, -12},
      // Inside a g, the g's matrix comes first.
      {"<g transform=\"translate(100 0)\"><use xlink:href=\"#r\" x=\"10\"/></g>", 111, -2, 114, -6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    LoadedDrawing drawing(std::string("<defs><rect id=\"r\" x=\"1\" y=\"2\" width=\"3\" height=\"4\"/></defs>") + c.use);
    ASSERT_EQ(drawing.result(), kOk);
    const auto rectangles = drawing.objectsOfKind(vector::kRectangleKind);
    ASSERT_EQ(rectangles.size(), 2u);
    EXPECT_EQ(rectangles[0].record.header.flags, vector::kHiddenFlag);  // the original in defs
    EXPECT_EQ(rectangles[1].record.header.flags, 0);
    expectCorners(rectangles[1], c.x1, c.y1, c.x2, c.y2);
  }
}

TEST(Use, ASymbolsViewBoxIsFittedToTheUsesSize) {
  struct Case {
    const char* use;
    double x1, y1, x2, y2;
  };
  const Case cases[] = {
      // meet, centred: scale 2, the 20 x 20 content 10 down in the 20 x 40 viewport.
      {"<use xlink:href=\"#s\" x=\"5\" y=\"5\" width=\"20\" height=\"40\"/>", 5, -15, 25, -35},
      // No size: 100% of the root's 100 x 100 viewport.
      {"<use xlink:href=\"#s\"/>", 0, 0, 100, -100},
      {"<use xlink:href=\"#n\" x=\"5\" width=\"20\" height=\"40\"/>", 5, 0, 15, -10},  // no view box: placed only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    LoadedDrawing drawing(std::string("<?xml version=\"1.0\"?><svg viewBox=\"0 0 100 100\">"
                                      "<symbol id=\"s\" viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\"/></symbol>"
                                      "<symbol id=\"n\"><rect width=\"10\" height=\"10\"/></symbol>") +
                          c.use + "</svg>");
    ASSERT_EQ(drawing.result(), kOk);
    const auto visible = visibleRectangles(drawing);
    ASSERT_EQ(visible.size(), 1u);  // the symbols' own content stays hidden
    expectCorners(visible[0], c.x1, c.y1, c.x2, c.y2);
  }
}

TEST(Use, AnSvgTakesTheUsesSizeInPlaceOfItsOwn) {
  LoadedDrawing drawing(
      "<defs><svg id=\"v\" x=\"1\" width=\"10\" height=\"10\" viewBox=\"0 0 1 1\"><rect width=\"1\" height=\"1\"/></svg></defs>"
      "<use xlink:href=\"#v\"/><use xlink:href=\"#v\" width=\"30\" height=\"30\"/>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto visible = visibleRectangles(drawing);
  ASSERT_EQ(visible.size(), 2u);
  expectCorners(visible[0], 1, 0, 11, -10);
  expectCorners(visible[1], 1, 0, 31, -30);
}

TEST(Use, AGroupIsDrawnWithItsOwnTransformsInsideAndGroupedAgain) {
  LoadedDrawing drawing(
      "<defs><g id=\"g\" transform=\"translate(1 1)\"><rect width=\"2\" height=\"2\" transform=\"scale(2)\"/>"
      "<g><rect width=\"1\" height=\"1\"/></g><rect x=\"7\" width=\"1\" height=\"1\"/></g></defs>"
      "<use xlink:href=\"#g\" transform=\"translate(10 0)\"/>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto visible = visibleRectangles(drawing);
  ASSERT_EQ(visible.size(), 3u);
  expectCorners(visible[0], 11, -1, 15, -5);
  expectCorners(visible[1], 11, -1, 12, -2);
  expectCorners(visible[2], 18, -1, 19, -2);
  // The original's two groups and the copy's two, each closed once.
  EXPECT_EQ(drawing.objectsOfKind(vector::kGroupInstanceKind).size(), 4u);
}

TEST(Use, ReferencesReachForwardAndCarryOnInsideGroupsOfTheUse) {
  LoadedDrawing drawing(
      "<g><rect width=\"1\" height=\"1\"/><use xlink:href=\"#later\" x=\"5\"/><rect x=\"9\" width=\"1\" height=\"1\"/></g>"
      "<rect id=\"later\" width=\"2\" height=\"2\"/>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto visible = visibleRectangles(drawing);
  ASSERT_EQ(visible.size(), 4u);
  expectCorners(visible[1], 5, 0, 7, -2);  // the copy, before the original
  expectCorners(visible[2], 9, 0, 10, -1);
  expectCorners(visible[3], 0, 0, 2, -2);
  // The outer g is closed once, with all three of its objects in its group.
  const auto objects = drawing.objects();
  ASSERT_EQ(objects.size(), 5u);
  EXPECT_EQ(objects[0].descriptor.kind, vector::kGroupInstanceKind);
  EXPECT_EQ(objects[3].descriptor.depth, 1);
}

TEST(Use, ReferencesThatCannotBeDrawnDrawNothingAndTheWalkGoesOn) {
  struct Case {
    const char* document;
    std::size_t rectangles;  // drawn, the originals included
  };
  const Case cases[] = {
      {"<use id=\"u\" xlink:href=\"#u\"/>", 0},
      {"<g id=\"a\"><rect width=\"1\" height=\"1\"/><use xlink:href=\"#a\"/></g>", 1},
      {"<use id=\"a\" xlink:href=\"#b\"/><use id=\"b\" xlink:href=\"#a\"/>", 0},
      // Each use draws the rectangle once; the cycle ends where it would repeat.
      {"<g id=\"g\"><rect width=\"1\" height=\"1\"/><use xlink:href=\"#u\"/></g><use id=\"u\" xlink:href=\"#g\"/>", 2},
      {"<use xlink:href=\"#missing\"/><use/>", 0},
      {"<linearGradient id=\"l\"/><use xlink:href=\"#l\"/><clipPath id=\"c\"/><use xlink:href=\"#c\"/>", 0},
      {"<defs><rect id=\"r\" width=\"1\" height=\"1\"/><use xlink:href=\"#r\"/></defs>", 0},  // not drawn in defs
      {"<rect id=\"r\" width=\"1\" height=\"1\"/><use xlink:href=\"#r\" display=\"none\"/>", 1},
      {"<text id=\"t\" x=\"1\">x</text><use xlink:href=\"#t\"/>", 0},  // no text objects yet
      // A symbol or clipPath inside what is used stays undrawn.
      {"<g id=\"g\"><symbol><rect width=\"1\" height=\"1\"/></symbol><clipPath><rect width=\"1\" height=\"1\"/>"
       "</clipPath></g><use xlink:href=\"#g\"/>",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    LoadedDrawing drawing(std::string(c.document) + "<rect x=\"50\" width=\"1\" height=\"1\"/>");
    ASSERT_EQ(drawing.result(), kOk);
    const auto visible = visibleRectangles(drawing);
    ASSERT_EQ(visible.size(), c.rectangles + 1);
    EXPECT_EQ(visible.back().record.rectangle.corner1.x, 50);
  }
}

// A chain of uses in defs: u1 uses the rectangle, u2 uses u1, and so on.
std::string useChain(int length) {
  std::string chain = "<defs><rect id=\"u0\" width=\"1\" height=\"1\"/>";
  for (int level = 1; level <= length; ++level) {
    chain += "<use id=\"u" + std::to_string(level) + "\" xlink:href=\"#u" + std::to_string(level - 1) + "\"/>";
  }
  return chain + "</defs>";
}

TEST(Use, SixteenNestedLevelsAreDrawnAndSeventeenAreNot) {
  static_assert(UseExpansions::kMaxDepth == 16);
  LoadedDrawing drawing(useChain(16) + "<use xlink:href=\"#u15\"/><use xlink:href=\"#u16\"/>");
  ASSERT_EQ(drawing.result(), kOk);
  EXPECT_EQ(visibleRectangles(drawing).size(), 1u);
}

std::int32_t countObject(vector::VectorHandle&, const vector::ObjectDescriptor& object, void* counts) {
  auto* visible = static_cast<std::int64_t*>(counts);
  if ((object.flags & vector::kHiddenFlag) == 0) ++*visible;
  return kOk;
}

std::int64_t visibleObjects(LoadedDrawing& drawing) {
  std::int64_t visible = 0;
  EXPECT_EQ(vector::enumerateObjects(drawing.handle(), countObject, &visible, 0), kOk);
  return visible;
}

// Ten levels of ten-fold fan-out, each level a symbol of ten uses of the
// one below; level 0 is `leaf`.
std::string fanOut(const std::string& leaf) {
  std::string levels = "<defs>" + leaf;
  for (int level = 1; level <= 10; ++level) {
    levels += "<symbol id=\"l" + std::to_string(level) + "\">";
    for (int copy = 0; copy < 10; ++copy) levels += "<use xlink:href=\"#l" + std::to_string(level - 1) + "\"/>";
    levels += "</symbol>";
  }
  return levels + "</defs><use xlink:href=\"#l10\"/>";
}

TEST(Use, AnExponentialFanOutStopsAtTheBudget) {
  // The document describes 10^11 lines; the expansion stops where the
  // load's budget of visited entries and objects runs out.
  std::string leaf = "<symbol id=\"l0\">";
  for (int i = 0; i < 10; ++i) leaf += "<line x2=\"1\" stroke=\"red\"/>";
  LoadedDrawing drawing(fanOut(leaf + "</symbol>"));
  ASSERT_EQ(drawing.result(), kOk);
  const std::int64_t drawn = visibleObjects(drawing);
  EXPECT_LE(drawn, UseExpansions::kMaxObjects);
  EXPECT_GT(drawn, UseExpansions::kMaxEntries / 2);
}

TEST(Use, AFanOutOfElementsThatDrawNothingEndsToo) {
  LoadedDrawing drawing(fanOut("<symbol id=\"l0\"><desc/></symbol>"));
  ASSERT_EQ(drawing.result(), kOk);
  EXPECT_EQ(visibleObjects(drawing), 0);
}

TEST(Use, ASpriteSheetOfSymbolsMatchesItsReference) {
  LoadedDrawing drawing(
      "<?xml version=\"1.0\"?><svg viewBox=\"0 0 100 100\" xmlns=\"http://www.w3.org/2000/svg\">"
      "<defs>"
      "<symbol id=\"dot\" viewBox=\"0 0 10 10\"><circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"red\"/></symbol>"
      "<symbol id=\"box\" viewBox=\"0 0 10 10\"><rect x=\"1\" y=\"1\" width=\"8\" height=\"8\" fill=\"blue\"/></symbol>"
      "<symbol id=\"arrow\" viewBox=\"0 0 20 10\" preserveAspectRatio=\"none\">"
      "<polygon points=\"0 3 12 3 12 0 20 5 12 10 12 7 0 7\" fill=\"green\"/></symbol>"
      "</defs>"
      "<use xlink:href=\"#dot\" x=\"5\" y=\"5\" width=\"20\" height=\"20\"/>"
      "<use xlink:href=\"#box\" x=\"35\" y=\"5\" width=\"20\" height=\"20\"/>"
      "<use xlink:href=\"#arrow\" x=\"65\" y=\"5\" width=\"30\" height=\"20\"/>"
      "<use xlink:href=\"#dot\" x=\"5\" y=\"35\" width=\"40\" height=\"20\"/>"
      "<use xlink:href=\"#box\" x=\"50\" y=\"35\" width=\"40\" height=\"40\" transform=\"rotate(10 70 55)\"/>"
      "<use xlink:href=\"#arrow\" x=\"5\" y=\"80\" width=\"40\" height=\"15\"/>"
      "</svg>");
  ASSERT_EQ(drawing.result(), kOk);
  EXPECT_TRUE(svgfilter::testing::matchesReference(drawing.paint(100, 100), SVGFILTER_TEST_DATA,
                                                   "convert/symbol_sprites", SVGFILTER_TEST_OUTPUT));
}

}  // namespace
}  // namespace svgfilter::convert::testing

#include "convert/viewport.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "convert/poly_draw_builder.h"
#include "geometry_support.h"
#include "svgfilter/result_codes.h"
#include "svgread/keywords.h"
#include "svgread/length.h"
#include "svgread/viewport_values.h"

namespace svgfilter::convert {
namespace {

using svgread::SvgAspectRatio;
using svgread::SvgViewBox;
using testing::documentPoints;
using testing::typesOf;

// A root svg from attribute texts; "" keeps the reader's default (x, y 0;
// width, height 100%; no viewBox).
RootAttributes root(std::string_view width, std::string_view height, std::string_view viewBox = "",
                    std::string_view x = "") {
  RootAttributes attributes;
  attributes.x = {svgread::SvgLengthUnit::kUser, 0};
  attributes.y = {svgread::SvgLengthUnit::kUser, 0};
  attributes.width = {svgread::SvgLengthUnit::kUser, 100, 1};
  attributes.height = {svgread::SvgLengthUnit::kUser, 100, 1};
  const auto readLength = [](std::string_view text, svgread::SvgLength& length) {
    if (!text.empty()) {
      EXPECT_EQ(svgread::parseLength(text, length), kOk) << text;
    }
  };
  readLength(width, attributes.width);
  readLength(height, attributes.height);
  readLength(x, attributes.x);
  if (!viewBox.empty()) {
    EXPECT_EQ(svgread::parseViewBox(viewBox, attributes.viewBox), kOk) << viewBox;
  }
  return attributes;
}

void expectKernelPoint(const vector::KernelPoint& actual, double x, double y) {
  EXPECT_DOUBLE_EQ(actual.x, x);
  EXPECT_DOUBLE_EQ(actual.y, y);
  EXPECT_EQ(actual.z, 0);
}

TEST(RootViewport, TakesTheExtentsFromTheViewBox) {
  const RootViewport viewport = rootViewport(root("300", "200", "10 20 100 50"));
  EXPECT_TRUE(viewport.setsExtents);
  expectKernelPoint(viewport.extentsMinimum, 10, -70);
  expectKernelPoint(viewport.extentsMaximum, 110, -20);
  EXPECT_EQ(viewport.viewportWidth, 100);
  EXPECT_EQ(viewport.viewportHeight, 50);
  EXPECT_EQ(viewport.rootWidth, 300);
  EXPECT_TRUE(viewport.hasFrame);

  // The frame starts at the view box's origin and reaches one unit past it.
  PolyDrawBuilder frame;
  ASSERT_EQ(appendRootFrame(frame, viewport.viewBox), kOk);
  EXPECT_EQ(typesOf(frame), "6 2 2 2 3");
  EXPECT_EQ(documentPoints(frame), (std::vector<Point>{{10, 20}, {111, 20}, {111, 71}, {10, 71}, {10, 20}}));
}

TEST(RootViewport, LetsWidthAndHeightStandInForAMissingViewBox) {
  const RootViewport viewport = rootViewport(root("300", "200", "", "5.7"));
  expectKernelPoint(viewport.extentsMinimum, 0, -200);
  expectKernelPoint(viewport.extentsMaximum, 300, 0);
  EXPECT_EQ(viewport.viewportWidth, 300);
  EXPECT_EQ(viewport.viewportHeight, 200);
  EXPECT_EQ(viewport.rootX, 5);
  PolyDrawBuilder frame;
  ASSERT_EQ(appendRootFrame(frame, viewport.viewBox), kOk);
  EXPECT_EQ(documentPoints(frame), (std::vector<Point>{{0, 0}, {301, 0}, {301, 201}, {0, 201}, {0, 0}}));
}

TEST(RootViewport, ConvertsAbsoluteUnitsOnlyWhereTheyStandInForTheViewBox) {
  struct Case {
    std::string_view width;
    double viewBoxWidth;
    std::int32_t viewportWidth;
  };
  constexpr Case kCases[] = {
      {"10cm", 377.95275590551176, 377},
      {"1in", 96, 96},
      {"72pt", 96, 96},
      {"12px", 12, 12},
      // Font-relative units have no font to refer to here: taken as written.
      {"2em", 2, 2},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.width);
    const RootViewport viewport = rootViewport(root(c.width, "1in"));
    EXPECT_NEAR(viewport.viewBox.width, c.viewBoxWidth, 1e-9);
    EXPECT_EQ(viewport.viewportWidth, c.viewportWidth);
    EXPECT_EQ(viewport.viewBox.height, 96);
  }
  // A view box, once given, is not replaced.
  EXPECT_EQ(rootViewport(root("10cm", "10cm", "0 0 40 30")).viewBox.width, 40);
}

TEST(RootViewport, PercentagesGiveNoViewBox) {
  const RootViewport viewport = rootViewport(root("", ""));
  EXPECT_FALSE(viewport.setsExtents);
  EXPECT_FALSE(viewport.hasFrame);
  EXPECT_EQ(viewport.viewportWidth, 0);
  EXPECT_EQ(viewport.viewportHeight, 0);

  // One side alone sets extents but gives no frame.
  const RootViewport wide = rootViewport(root("300", ""));
  EXPECT_TRUE(wide.setsExtents);
  EXPECT_FALSE(wide.hasFrame);
  expectKernelPoint(wide.extentsMaximum, 300, 0);
}

TEST(ViewportMatrix, FitsTheViewBoxIntoANestedViewport) {
  const ViewportRect viewport{10, 20, 100, 50};
  const SvgViewBox square{0, 0, 50, 50};
  struct Case {
    std::string_view aspectRatio;
    SvgViewBox viewBox;
    Point from;
    Point to;
  };
  const Case kCases[] = {
      // Without a view box the content is only moved to the viewport.
      {"xMidYMid", {}, {1, 2}, {11, 22}},
      // meet: scale 1 (the smaller), centred across the spare 50 units.
      {"xMidYMid", square, {0, 0}, {35, 20}},
      {"xMidYMid meet", square, {50, 50}, {85, 70}},
      {"xMinYMin", square, {0, 0}, {10, 20}},
      {"xMaxYMax", square, {0, 0}, {60, 20}},
      // slice: scale 2 (the larger), the overflow shared at mid.
      {"xMidYMid slice", square, {0, 0}, {10, -5}},
      {"xMinYMax slice", square, {50, 50}, {110, 70}},
      // none: each axis on its own.
      {"none", square, {50, 50}, {110, 70}},
      {"none", {10, 10, 50, 50}, {10, 10}, {10, 20}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.aspectRatio);
    SvgAspectRatio aspectRatio;
    ASSERT_EQ(svgread::parseAspectRatio(c.aspectRatio, aspectRatio), kOk);
    EXPECT_TRUE(testing::near(viewportMatrix(viewport, c.viewBox, aspectRatio).apply(c.from), c.to));
  }
}

}  // namespace
}  // namespace svgfilter::convert

/*
 * Fills a kernel drawing by hand, describes it as JSON and checks the fields. No file is loaded:
 * the second argument of describeDrawing plays the load's result and must reappear unchanged under
 * "result". The objects form one flat list, in which the members of a group carry the group's id.
 */
#include "tools/svgfilter/drawing_json.h"

#include <gtest/gtest.h>

#include "tests/platform/vector_kernel/kernel_fixture.h"

namespace svgfilter::tool {
namespace {

using namespace svgfilter::vector;
using namespace svgfilter::vector::testing;
using DrawingJsonTest = DrawingTest;

TEST_F(DrawingJsonTest, DescribesExtentsAndEveryObjectInPaintOrder) {
  setExtents(0, -100, 200, 0);
  const RectangleRecord rect = rectangle(10, -20, 50, -5, pen(kDashPen, 2, kRed), brush(kHatchedBrush, kBlack, 4));
  add(kRectangleKind, &rect);
  // The circle is added to the group, not at top level, so it reaches the list through the
  // instance: rectangle, instance, circle and text make the four objects expected below.
  const GroupId outline = group();
  const CircleRecord dot = circle(5, -5, 3, noPen(), brush(kSolidBrush, kBlue));
  addTo(outline, kCircleKind, &dot);
  GroupInstanceRecord placed = instance(outline);
  placed.translation = point(10, -20);
  add(kGroupInstanceKind, &placed);
  const TextRecord greeting = text(u"H\u00E9", 1, -2, 12, brush(kSolidBrush, kGreen));
  add(kTextKind, &greeting);

  const nlohmann::ordered_json json = describeDrawing(handle_, 1);
  EXPECT_EQ(json["result"], 1);
  EXPECT_EQ(json["extents"]["min"], nlohmann::ordered_json::array({0.0, -100.0}));
  EXPECT_EQ(json["extents"]["max"], nlohmann::ordered_json::array({200.0, 0.0}));
  const auto& objects = json["objects"];
  ASSERT_EQ(objects.size(), 4u);

  const auto& first = objects[0];
  EXPECT_EQ(first["kind"], kRectangleKind);
  // The key is there with a null value at top level; indexing a const json requires that it
  // exists.
  EXPECT_EQ(first["group"], nullptr);
  EXPECT_EQ(first["points"][1], nlohmann::ordered_json::array({50.0, -5.0}));
  EXPECT_EQ(first["pen"]["style"], kDashPen);
  // The kernel keeps red in the low byte (0x00BBGGRR), while the JSON reads #RRGGBB, so the bytes
  // change places.
  EXPECT_EQ(first["pen"]["color"], "#FF0000");
  EXPECT_EQ(first["brush"]["hatch"], 4);

  // The instance comes first, then the objects of its group.
  EXPECT_EQ(objects[1]["kind"], kGroupInstanceKind);
  EXPECT_EQ(objects[1]["instanceOf"], outline.id);
  EXPECT_EQ(objects[1]["translation"], nlohmann::ordered_json::array({10.0, -20.0}));
  EXPECT_EQ(objects[2]["kind"], kCircleKind);
  EXPECT_EQ(objects[2]["group"], outline.id);
  EXPECT_EQ(objects[2]["r"], 3.0);
  EXPECT_EQ(objects[2]["brush"]["color"], "#0000FF");

  // The record's UTF-16 unit 00E9 comes out as the two UTF-8 bytes C3 A9.
  EXPECT_EQ(objects[3]["text"], "H\xC3\xA9");
  EXPECT_EQ(objects[3]["size"], 12.0);
}

TEST_F(DrawingJsonTest, ReportsAFailedLoadAsItStands) {
  const nlohmann::ordered_json json = describeDrawing(handle_, -776);
  EXPECT_EQ(json["result"], -776);
  EXPECT_TRUE(json["objects"].empty());
}

}  // namespace
}  // namespace svgfilter::tool

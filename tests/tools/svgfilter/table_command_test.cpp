/*
 * Builds a load context by hand, a root and one rectangle, and checks the JSON made of it. Ids are
 * held in a list of their own and name their element by index, so the description has to join the
 * two.
 */
#include "tools/svgfilter/table_command.h"

#include <gtest/gtest.h>

#include "svgread/element_types.h"

namespace svgfilter::tool {
namespace {

TEST(TableCommand, DescribesEveryEntryWithItsId) {
  svgread::SvgLoadContext context;
  for (int i = 0; i < 2; ++i) ASSERT_NE(context.elements.appendSlot(), nullptr);
  // The count is a field apart from the slots, so appending alone does not set it.
  context.elementCount = 2;
  svgread::SvgElementEntry& root = context.elements[0];
  root.parent = -1;
  root.rendered = 1;
  root.type = svgread::kSvgElement;
  ASSERT_EQ(root.childIndexes.append(1), kOk);
  // No element 2 exists and one child is retained, yet the list must come out whole, with a
  // childCount of 2.
  ASSERT_EQ(root.childIndexes.append(2), kOk);
  root.retainedChildren = 1;
  context.elements[1].type = svgread::kRectElement;
  svgread::SvgIdEntry* id = context.ids.appendSlot();
  ASSERT_NE(id, nullptr);
  id->elementIndex = 1;
  ASSERT_EQ(id->id.assign("box"), kOk);

  const nlohmann::ordered_json json = describeElementTable(context, -776);
  EXPECT_EQ(json["result"], -776);
  ASSERT_EQ(json["elements"].size(), 2u);
  const auto& svg = json["elements"][0];
  EXPECT_EQ(svg["element"], "svg");
  EXPECT_EQ(svg["parent"], -1);
  EXPECT_EQ(svg["childCount"], 2);
  EXPECT_EQ(svg["childIndexes"], nlohmann::ordered_json::array({1, 2}));
  EXPECT_EQ(svg["retainedChildren"], 1);
  // No id entry names element 0, so the key is left out, not written empty.
  EXPECT_FALSE(svg.contains("id"));
  EXPECT_EQ(json["elements"][1]["element"], "rect");
  EXPECT_EQ(json["elements"][1]["type"], 11);
  EXPECT_EQ(json["elements"][1]["id"], "box");
}

}  // namespace
}  // namespace svgfilter::tool

#include "svgread/element_start.h"

#include <gtest/gtest.h>

namespace svgfilter::svgread {
namespace {

struct BlockRecord {
  SvgPresentation presentation;
};
struct PlainRecord {
  std::int32_t value = 3;
};

// A context whose entry 0 is a block-carrying parent with a blue fill, entry
// 1 a parent without a block, and entry 2 the one being read.
class ElementStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) ASSERT_NE(context_.elements.appendSlot(), nullptr);
    BlockRecord* parent = context_.elements[0].record.create<BlockRecord>();
    ASSERT_EQ(initPresentation(parent->presentation), kOk);
    ASSERT_EQ(parent->presentation.fill.color.text.assign("blue"), kOk);
    context_.elements[1].record.create<PlainRecord>();
    context_.elementCount = 2;
  }
  BlockRecord* start(std::int32_t parent, SvgElementType type) {
    context_.currentEntry().parent = parent;
    std::int32_t result = 0;
    BlockRecord* record = startElement<BlockRecord>(context_, type, result);
    EXPECT_EQ(result, kOk);
    EXPECT_EQ(context_.currentEntry().type, type);
    return record;
  }
  SvgLoadContext context_;
};

TEST_F(ElementStartTest, CopiesTheParentsBlock) {
  BlockRecord* record = start(0, kRectElement);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->presentation.fill.color.text.view(), "blue");
  // A copy, not a share.
  ASSERT_EQ(record->presentation.fill.color.text.assign("red"), kOk);
  EXPECT_EQ(context_.elements[0].record.get<BlockRecord>()->presentation.fill.color.text.view(), "blue");
}

TEST_F(ElementStartTest, StartsFromTheDefaultsWithoutAParentBlock) {
  const std::pair<std::int32_t, SvgElementType> cases[] = {
      {1, kRectElement},  // the parent carries no block
      {-1, kRectElement}, // no parent
      {0, kSvgElement},   // svg always starts from the defaults
  };
  for (const auto& [parent, type] : cases) {
    BlockRecord* record = start(parent, type);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->presentation.fill.color.text.view(), "black");
  }
}

TEST_F(ElementStartTest, RecordsWithoutABlockAreJustCreated) {
  std::int32_t result = 0;
  PlainRecord* record = startElement<PlainRecord>(context_, kStyleElement, result);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->value, 3);
  EXPECT_EQ(context_.currentEntry().record.presentation(), nullptr);
  EXPECT_EQ(context_.currentEntry().record.get<BlockRecord>(), nullptr);
}

}  // namespace
}  // namespace svgfilter::svgread

#include <gtest/gtest.h>

#include "attribute_test_support.h"
#include "svgread/attribute_families.h"
#include "svgread/length.h"
#include "svgread/presentation_groups.h"
#include "svgread/skipped_names.h"

namespace svgfilter::svgread {
namespace {

using testing::CommonRecord;
using testing::LoadedDocument;
using testing::readRoot;

TEST(AttributeLoop, Compiles) {
  constexpr auto kRules = concatRules(families::kCore<CommonRecord>, families::kConditional<CommonRecord>,
                                      families::kExternalResources<CommonRecord>, families::kXlinkWithHref<CommonRecord>,
                                      families::kClassAndStyle<CommonRecord>, families::kTransform<CommonRecord>,
                                      families::kGraphicalEvents<CommonRecord>, families::kAllPresentation<CommonRecord>);
  LoadedDocument loaded("<rect id='a' fill='red'/>");
  CommonRecord record;
  ASSERT_EQ(initPresentation(record.presentation), kOk);
  EXPECT_EQ(readRoot(loaded, record, kRules), kOk);
}

}  // namespace
}  // namespace svgfilter::svgread

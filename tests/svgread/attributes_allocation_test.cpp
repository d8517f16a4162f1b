// Every operation of the presentation block and the attribute families that
// allocates is run with each of its allocations failing in turn: it must
// report kNoMemory, keep what it promised to keep, and leak nothing (the
// sanitizer build checks the last part).
#include <gtest/gtest.h>

#include <string>

#include "attribute_test_support.h"
#include "platform/win32/allocation_hook.h"
#include "presentation_describe.h"
#include "svgread/attribute_families.h"
#include "svgread/presentation_groups.h"
#include "svgread/presentation_properties.h"

namespace svgfilter::svgread {
namespace {

using testing::CommonRecord;
using testing::describeBlock;
using testing::LoadedDocument;

// Fails the first, second, ... allocation of `run` until it succeeds; every
// failure must be kNoMemory and pass `check`.
template <typename Run, typename Check>
void walkAllocationFailures(Run run, Check check) {
  int failures = 0;
  for (std::int64_t n = 1;; ++n) {
    platform::testing::failNthAllocation(n);
    const std::int32_t result = run();
    platform::testing::failNthAllocation(0);
    if (result == kOk) break;
    ++failures;
    EXPECT_EQ(result, kNoMemory) << "allocation " << n;
    check();
  }
  EXPECT_GT(failures, 0);
}

SvgPresentation richBlock() {
  SvgPresentation block;
  EXPECT_EQ(initPresentation(block), kOk);
  for (const std::string_view declaration :
       {"fill:url(#g)", "stroke:#abc", "stroke-dasharray:1,2,3", "font-family:Arial", "font:x", "clip-path:url(#c)",
        "marker:url(#m)", "marker-start:url(#m)", "marker-mid:url(#m)", "marker-end:url(#m)", "color-profile:url(#p)",
        "stop-color:red"}) {
    const std::size_t colon = declaration.find(':');
    EXPECT_EQ(applyProperty(declaration.substr(0, colon), declaration.substr(colon + 1), block, kSvgVersion1_1), kOk);
  }
  EXPECT_EQ(applyProperty("color-profile", "name", block, kSvgVersion1_1), kOk);
  return block;
}

TEST(AttributesAllocationFailure, PresentationBlockKeepsItsDestination) {
  SvgPresentation initialised = richBlock();
  const std::string rich = describeBlock(initialised);
  walkAllocationFailures([&] { return initPresentation(initialised); },
                         [&] { EXPECT_EQ(describeBlock(initialised), rich); });

  const SvgPresentation parent = richBlock();
  SvgPresentation child;
  ASSERT_EQ(initPresentation(child), kOk);
  const std::string fresh = describeBlock(child);
  walkAllocationFailures([&] { return copyPresentation(parent, child); },
                         [&] { EXPECT_EQ(describeBlock(child), fresh); });
  EXPECT_EQ(describeBlock(child), describeBlock(parent));
}

TEST(AttributesAllocationFailure, TablesKeepTheirEntries) {
  SvgLoadContext context;
  walkAllocationFailures([&] { return registerId(context, "a"); }, [&] { EXPECT_EQ(context.ids.count(), 0); });
  walkAllocationFailures([&] { return registerClasses(context, "a"); }, [&] { EXPECT_EQ(context.classes.count(), 0); });
  ASSERT_EQ(context.classes.count(), 1);
}

// A style attribute stops at the declaration that ran out of memory, so a
// later declaration that succeeds cannot hide it.
TEST(AttributesAllocationFailure, StyleStopsAtNoMemory) {
  SvgLoadContext context;
  SvgPresentation block;
  ASSERT_EQ(initPresentation(block), kOk);
  platform::testing::failNthAllocation(1);
  EXPECT_EQ(readStyleAttribute(context, block, "font-family:Arial; fill-opacity:0.5"), kNoMemory);
  platform::testing::failNthAllocation(0);
  EXPECT_EQ(block.fillOpacity, 1.0f);
}

TEST(AttributesAllocationFailure, WholeElement) {
  constexpr auto kRules = concatRules(families::kCore<CommonRecord>, families::kConditional<CommonRecord>,
                                      families::kXlinkWithHref<CommonRecord>, families::kClassAndStyle<CommonRecord>,
                                      families::kTransform<CommonRecord>, families::kAllPresentation<CommonRecord>);
  const std::string xml =
      "<!DOCTYPE svg [<!ENTITY s 'stroke:blue;font-family:Times'>]>"
      "<e id='a' xml:base='b)' systemLanguage='en,fr' xlink:href='#h' xlink:title='t' class='c d c'"
      " style='fill:red;&s;' transform='scale(2)' stroke-dasharray='1 2' font-family='Arial'/>";
  walkAllocationFailures(
      [&] {
        LoadedDocument loaded(xml);
        CommonRecord record;
        if (initPresentation(record.presentation) != kOk) return kNoMemory;
        return readAttributes(loaded.root(), loaded.context, record, kRules);
      },
      [] {});
}

}  // namespace
}  // namespace svgfilter::svgread

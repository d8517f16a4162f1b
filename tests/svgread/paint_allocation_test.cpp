// Every allocation of a load that uses each element of the paint servers,
// clip paths, markers, colour profiles and style sheets fails in turn: each
// failure gives kNoMemory and leaks nothing (the sanitizer build checks the
// leaks).
#include <gtest/gtest.h>

#include <cstdint>

#include "paint_reader_support.h"
#include "platform/win32/allocation_hook.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

// Packs strings, lists, transforms, styles, classes and links into one document, so that a single
// load passes through many different allocations. The counts in the second test below depend on it
// and have to follow any change.
constexpr const char* kEveryElement =
    "<svg fill=\"green\">"
    "<style id=\"css\" type=\"text/css\" media=\"screen\" xml:base=\"u)\">.a { fill: red }</style>"
    "<color-profile id=\"cp\" name=\" n \" local=\"l\" xlink:href=\"#p\" xlink:role=\"r)\"/>"
    "<linearGradient id=\"lg\" class=\"a b\" xlink:href=\"#rg\" gradientTransform=\"rotate(3) scale(2)\" "
    "style=\"stop-color:blue\" xml:base=\"b)\">"
    "<stop offset=\"0\" id=\"s0\" stop-color=\"#ff0000\"/><stop offset=\"1\" class=\"a\" style=\"stop-opacity:0.5\"/>"
    "</linearGradient>"
    "<radialGradient id=\"rg\" cx=\"1\" xlink:title=\"t\"><stop offset=\"50%\"/></radialGradient>"
    "<pattern id=\"p\" width=\"1\" height=\"1\" xlink:href=\"#q\" systemLanguage=\"en, fr\" "
    "patternTransform=\"skewX(1)\" stroke-dasharray=\"1 2\" font-family=\"Serif\"><rect/></pattern>"
    "<clipPath id=\"c\" transform=\"translate(1)\" class=\"a\" clip-path=\"url(#d)\"><rect/><rect/></clipPath>"
    "<marker id=\"m\" orient=\"auto\" viewBox=\"0 0 1 1\" marker-end=\"url(#m)\" xml:base=\"m)\"><rect/></marker>"
    "<solidColor id=\"sc\" style=\"fill:blue\"/>"
    "</svg>";

TEST(PaintElementsAllocation, EveryFailureGivesNoMemory) {
  // Starts as kNoMemory only to enter the loop.
  std::int32_t result = kNoMemory;
  std::int64_t failures = 0;
  // Turn n lets n - 1 allocations succeed and fails the next. The loop ends at the first load that
  // gives another code: kOk once n exceeds the number of allocations, or an unexpected code, which
  // the checks below report.
  for (std::int64_t n = 1; result == kNoMemory; ++n) {
    SvgLoadContext context;
    platform::testing::failNthAllocation(n);
    result = testing::readSvg(context, kEveryElement);
    // The hook is switched off before the result is examined, so the failure belongs to the load
    // alone.
    platform::testing::failNthAllocation(0);
    if (result != kOk) {
      EXPECT_EQ(result, kNoMemory) << "allocation " << n;
      ++failures;
    }
  }
  EXPECT_EQ(result, kOk);
  // Guards against a hook that does nothing: the first load would then succeed and the loop would
  // end with no failure counted.
  EXPECT_GT(failures, 50);
}

TEST(PaintElementsAllocation, TheFixtureReadsEveryElement) {
  SvgLoadContext context;
  ASSERT_EQ(testing::readSvg(context, kEveryElement), kOk);
  // The svg root, its eight direct children, three stops and four rects make 16 entries; nine of
  // the elements carry an id.
  EXPECT_EQ(context.elementCount, 16);
  EXPECT_EQ(context.ids.count(), 9);
}

}  // namespace
}  // namespace svgfilter::svgread

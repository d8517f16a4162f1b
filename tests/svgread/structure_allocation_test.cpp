// A document with every structure and shape element, read with each of its
// allocations failing in turn: every failure gives kNoMemory (never a
// missing attribute in its place), and nothing leaks (the sanitizer build
// checks that part).
#include <gtest/gtest.h>

#include "platform/win32/allocation_hook.h"
#include "structure_test_support.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

constexpr const char* kEveryElement =
    "<svg version='1.1' xml:space='preserve' systemLanguage='en' fill='red' xmlns:xlink='x'>"
    "<defs><symbol id='s' viewBox='0 0 1 1'><rect width='1' height='1' rx='1'/></symbol></defs>"
    "<desc class='a'>d</desc><title>t</title>"
    "<g transform='scale(2)' stroke-dasharray='1 2' class='a b'>"
    "<use xlink:href='#s' x='1' xlink:title='u'/>"
    "<image width='2' height='2' xlink:href='data:image/png;base64,QUJDREVGR0hJSktMTU5PUFFSU1RVVldYWVo='/>"
    "<image width='2' height='2' xlink:href='pic.png'/>"
    "</g>"
    "<switch requiredFeatures='org.w3c.svg'>"
    "<path d='M0 0 L10 10 C1 2 3 4 5 6 z' transform='rotate(4)' font-family='Arial' xml:base='b)'/>"
    "<circle r='3' style='fill:blue'/><ellipse rx='1' ry='2' systemLanguage='fr'/>"
    "<line x2='4' marker-end='url(#m)'/>"
    "<polyline points='0 0 1 1 2 2 3 3 4 4 5 5'/><polygon points='0 0 1 0 1 1' clip-path='url(#c)'/>"
    "</switch></svg>";

TEST(StructureAllocationFailure, EveryFailureIsNoMemory) {
  int failures = 0;
  for (std::int64_t n = 1;; ++n) {
    SvgLoadContext context;
    platform::testing::failNthAllocation(n);
    const std::int32_t result = testing::readSvgText(context, kEveryElement);
    platform::testing::failNthAllocation(0);
    if (result == kOk) {
      EXPECT_EQ(context.elementCount, 17);
      break;
    }
    ++failures;
    ASSERT_EQ(result, kNoMemory) << "allocation " << n;
  }
  EXPECT_GT(failures, 50);
}

}  // namespace
}  // namespace svgfilter::svgread

/*
 * Parses transform attribute texts and compares a one-line description of the resulting step list,
 * where each step is its name followed by six numbers and steps are parted by a bar. Unused
 * numbers are expected as 0.
 */
#include "svgread/transform.h"

#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;

struct TransformCase {
  std::string_view text;
  std::string_view expected;
};

// Surplus and missing numbers depend on the step: scale(2) repeats the 2 for y, skewX(10 20) keeps
// the last number, and matrix drops its seventh. An unknown name such as "Translate" still returns
// kOk and adds no step.
TEST(ParseTransformList, StoresEachStepInDocumentOrder) {
  constexpr TransformCase kCases[] = {
      {"translate(10)", "translate 10 0 0 0 0 0"},
      {"translate(10,20 30)", "translate 10 20 0 0 0 0"},
      {"scale(2)", "scale 2 2 0 0 0 0"},
      {"scale(2 3)", "scale 2 3 0 0 0 0"},
      {"rotate(45)", "rotate 45 0 0 0 0 0"},
      {"rotate(45 10 20)", "rotate 45 10 20 0 0 0"},
      {"skewX(10 20)", "skewX 20 0 0 0 0 0"},
      {"skewY(-5)", "skewY -5 0 0 0 0 0"},
      {"matrix(1 2 3 4 5 6 7)", "matrix 1 2 3 4 5 6"},
      {"matrix(1,0,0,1,10,20)", "matrix 1 0 0 1 10 20"},
      {"translate(10,20) scale(2)", "translate 10 20 0 0 0 0|scale 2 2 0 0 0 0"},
      {"\ttranslate (1e1)\r\nrotate(30)", "translate 10 0 0 0 0 0|rotate 30 0 0 0 0 0"},
      // Names are matched exactly; stray words read as 0; numbers before a
      // step are ignored.
      {"Translate(5)", ""},
      {"5 scale(3)", "scale 3 3 0 0 0 0"},
      {"translate(abc 5)", "translate 0 5 0 0 0 0"},
      {"rotate(45deg)", "rotate 45 0 0 0 0 0"},
      {"", ""},
  };
  for (const TransformCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgTransformList list;
    EXPECT_EQ(parseTransformList(c.text, list), kOk);
    EXPECT_EQ(describe(list), c.expected);
  }
}

// Parsing into a used list must start afresh: six steps are followed by one, and any step left
// over would show in the description.
TEST(ParseTransformList, ReplacesAnEarlierList) {
  SvgTransformList list;
  ASSERT_EQ(parseTransformList("scale(2) scale(3) scale(4) scale(5) scale(6) translate(1)", list), kOk);
  EXPECT_EQ(list.steps.count(), 6);
  ASSERT_EQ(parseTransformList("rotate(9)", list), kOk);
  EXPECT_EQ(describe(list), "rotate 9 0 0 0 0 0");
}

}  // namespace
}  // namespace svgfilter::svgread

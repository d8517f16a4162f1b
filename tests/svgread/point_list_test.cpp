/*
 * Checks parsePoints, which turns a coordinate text into a list of points. The rows show two kinds
 * of failure: a list with an odd count or misplaced commas is refused with the destination
 * untouched, while a bad coordinate is found only after the old points are gone.
 */
#include "svgread/point_list.h"

#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;

struct PointsCase {
  std::string_view text;
  std::int32_t code;
  std::string_view points;  // what the destination holds; it starts as (9,9)
};

TEST(ParsePoints, ReadsCoordinatePairs) {
  constexpr PointsCase kCases[] = {
      {"10,20 30,40", kOk, "(10,20) (30,40)"},
      {"1.5 2.5", kOk, "(1.5,2.5)"},
      {" -10.9,-3\t\r\n4 ,5 ", kOk, "(-10.9,-3) (4,5)"},
      {"1,2,", kOk, "(1,2)"},
      {"", kOk, ""},
      {"1 2 3", kOddPointList, "(9,9)"},
      {",1 2", kBadPointList, "(9,9)"},
      {"1,,2", kBadPointList, "(9,9)"},
      {"1e2 3", kBadValue, ""},
      // The pairs before a bad coordinate are kept.
      {"1 2 3 x 5 6", kBadValue, "(1,2)"},
      {"1 2 +3 4", kBadValue, "(1,2)"},
  };
  for (const PointsCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgPointList list;
    // The starting point (9,9) tells the failures apart: it survives kOddPointList and
    // kBadPointList, but not kBadValue or success.
    ASSERT_EQ(list.points.append({9, 9}), kOk);
    EXPECT_EQ(parsePoints(c.text, list), c.code);
    EXPECT_EQ(describe(list), c.points);
  }
}

TEST(ParsePoints, GrowsInStepsOfFive) {
  std::string text;
  for (int i = 0; i < 12; ++i) text += std::to_string(i) + "," + std::to_string(-i) + " ";
  SvgPointList list;
  ASSERT_EQ(parsePoints(text, list), kOk);
  EXPECT_EQ(list.points.count(), 12);
  // Twelve points need three steps of five.
  EXPECT_EQ(list.points.capacity(), 15);
  EXPECT_EQ(list.points[11].y, -11);
}

}  // namespace
}  // namespace svgfilter::svgread

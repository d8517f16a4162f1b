/*
 * Turns builder contents into forms that are easy to compare and parses short texts into the
 * inputs the geometry code takes. Types come out as a string and points with y negated back, so
 * tests can state both as they would appear in a document. A matrix is made by parsing the
 * transform text first and then composing the list.
 */
#include "geometry_support.h"

#include <cmath>

#include "svgfilter/result_codes.h"
#include "svgread/transform.h"

namespace svgfilter::convert::testing {

std::string typesOf(const PolyDrawBuilder& builder) {
  std::string text;
  for (std::uint8_t type : builder.types()) {
    if (!text.empty()) text += ' ';
    // std::to_string widens the byte to an int, so the type appears as a number and not as a
    // character.
    text += std::to_string(type);
  }
  return text;
}

std::vector<Point> documentPoints(const PolyDrawBuilder& builder) {
  std::vector<Point> points;
  for (const vector::KernelPoint& p : builder.points()) points.push_back({p.x, -p.y});
  return points;
}

svgread::SvgTransformList transformList(std::string_view text) {
  svgread::SvgTransformList list;
  EXPECT_EQ(svgread::parseTransformList(text, list), kOk) << text;
  return list;
}

svgread::SvgPathData pathData(std::string_view text) {
  svgread::SvgPathData path;
  EXPECT_EQ(svgread::parsePathData(text, path), kOk) << text;
  return path;
}

Matrix matrixOf(std::string_view transformText) { return Matrix::fromTransformList(transformList(transformText)); }

::testing::AssertionResult near(Point actual, Point expected, double tolerance) {
  if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ")";
}

}  // namespace svgfilter::convert::testing

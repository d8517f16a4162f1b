// Reading what the geometry helpers built: point types as a string, points
// back in document coordinates, and parsed inputs.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "convert/matrix.h"
#include "convert/poly_draw_builder.h"
#include "svgread/path_data.h"
#include "svgread/values.h"

namespace svgfilter::convert::testing {

// The types as decimal digits separated by spaces ("6 2 2 3").
std::string typesOf(const PolyDrawBuilder& builder);
// The stored points with y negated back, so document coordinates.
std::vector<Point> documentPoints(const PolyDrawBuilder& builder);

svgread::SvgTransformList transformList(std::string_view text);
svgread::SvgPathData pathData(std::string_view text);
Matrix matrixOf(std::string_view transformText);

// Both coordinates within `tolerance`.
::testing::AssertionResult near(Point actual, Point expected, double tolerance = 1e-9);

}  // namespace svgfilter::convert::testing

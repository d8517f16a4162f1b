/*
 * Checks transform matrices against worked results: points and vectors sent through them,
 * composition by multiplication, and measures such as scale, rotation and finiteness. The matrices
 * are built from transform text through matrixOf, so parsing and arithmetic are tested together.
 * Comparison is exact where no rounding is allowed and tolerant where sines, tangents or roots
 * come in.
 */
#include "convert/matrix.h"

#include <gtest/gtest.h>

#include <string_view>

#include "geometry_support.h"

namespace svgfilter::convert {
namespace {

using testing::matrixOf;
using testing::near;

// (100, 50) lies 50 to the right of the centre. A quarter turn takes an offset (x, y) to (-y, x),
// so (50, 0) becomes (0, 50) and the point lands on (50, 100).
TEST(Matrix, RotateKeepsItsCentre) {
  // Exact, not merely near: quarter turns carry no rounding.
  EXPECT_EQ(matrixOf("rotate(90 50 50)").apply({100, 50}), (Point{50, 100}));
  EXPECT_EQ(matrixOf("rotate(90)").apply({100, 50}), (Point{-50, 100}));
  // The sine of a full turn computed in doubles is not quite zero, so this equality holds only if
  // whole turns are treated exactly.
  EXPECT_EQ(matrixOf("rotate(360)"), Matrix::identity());
}

TEST(Matrix, MapsEachKindOfStep) {
  struct Case {
    std::string_view transform;
    Point from;
    Point to;
  };
  // In matrix(a b c d e f), x becomes a*x + c*y + e and y becomes b*x + d*y + f. So matrix(0 1 -1
  // 0 5 5) takes (1, 0) to (0 + 5, 1 + 5). An empty list is the identity.
  constexpr Case kCases[] = {
      {"", {3, 4}, {3, 4}},
      {"translate(10)", {1, 1}, {11, 1}},
      {"translate(10,20)", {1, 1}, {11, 21}},
      {"scale(2)", {1, 1}, {2, 2}},
      {"scale(2 3)", {1, 1}, {2, 3}},
      {"matrix(2 0 0 3 10 20)", {1, 1}, {12, 23}},
      {"matrix(0 1 -1 0 5 5)", {1, 0}, {5, 6}},
      {"skewX(45)", {0, 1}, {1, 1}},
      {"skewY(45)", {1, 0}, {1, 1}},
      {"rotate(-90)", {1, 0}, {0, -1}},
      {"rotate(45)", {1, 0}, {0.70710678118654757, 0.70710678118654757}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.transform);
    EXPECT_TRUE(near(matrixOf(c.transform).apply(c.from), c.to, 1e-12));
  }
}

TEST(Matrix, ComposesStepsInDocumentOrder) {
  // The rightmost step applies to the points first.
  EXPECT_EQ(matrixOf("translate(10,0) scale(2)").apply({1, 1}), (Point{12, 2}));
  // The shift is scaled as well: (1, 1) moves to (11, 1) and then doubles to (22, 2).
  EXPECT_EQ(matrixOf("scale(2) translate(10,0)").apply({1, 1}), (Point{22, 2}));
  EXPECT_EQ(matrixOf("translate(10,0) matrix(2 0 0 2 0 0)").apply({1, 0}), (Point{12, 0}));
  // An entry's matrix is its parent's times its own list.
  const Matrix parent = matrixOf("translate(5,5)");
  const Matrix child = parent * matrixOf("rotate(90)");
  EXPECT_EQ(child.apply({1, 0}), (Point{5, 6}));
  // (1, 0) is scaled to (2, 0), turned to (0, 2) and shifted to (5, 7).
  const Matrix grandchild = child * matrixOf("scale(2)");
  EXPECT_EQ(grandchild.apply({1, 0}), (Point{5, 7}));
  EXPECT_EQ(matrixOf("translate(5,5) rotate(90) scale(2)"), grandchild);
}

TEST(Matrix, VectorsIgnoreTheTranslation) {
  // A point would also be shifted and end at (9, 11).
  EXPECT_EQ(matrixOf("translate(7,8) scale(2,3)").applyToVector({1, 1}), (Point{2, 3}));
}

TEST(Matrix, MeasuresScaleAndRotation) {
  // The determinant is 2 * 8 = 16, since the rotation contributes 1, and the length scale is its
  // square root, 4.
  const Matrix m = matrixOf("rotate(30) scale(2,8)");
  EXPECT_DOUBLE_EQ(m.determinant(), 16);
  EXPECT_DOUBLE_EQ(m.lengthScale(), 4);
  EXPECT_DOUBLE_EQ(m.scaleX(), 2);
  EXPECT_DOUBLE_EQ(m.scaleY(), 8);
  EXPECT_NEAR(m.rotationDegrees(), 30, 1e-12);
  // The angle keeps its sign and quadrant: neither 240 nor 60.
  EXPECT_NEAR(matrixOf("rotate(-120)").rotationDegrees(), -120, 1e-12);
  // A reflection has a negative determinant; lengths still scale by its size.
  EXPECT_DOUBLE_EQ(matrixOf("scale(-4,1)").lengthScale(), 2);
}

TEST(Matrix, TellsWhichShapesKeepTheirKind) {
  struct Case {
    std::string_view transform;
    bool axisAligned;
    bool similarity;
  };
  // A similarity scales equally in all directions, mirrored or not. A half turn counts as
  // axis-aligned, but a quarter turn, which swaps the axes, does not. The two opposite turns must
  // count as none, whatever rounding their product leaves.
  constexpr Case kCases[] = {
      {"", true, true},
      {"translate(3,4) scale(2)", true, true},
      {"scale(2,3)", true, false},
      {"scale(2,-2)", true, true},
      {"rotate(180)", true, true},
      {"rotate(30) rotate(-30)", true, true},
      {"rotate(45)", false, true},
      {"rotate(90) scale(3)", false, true},
      {"rotate(30) scale(1,2)", false, false},
      {"skewX(10)", false, false},
      {"matrix(1 0.5 0 1 0 0)", false, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.transform);
    const Matrix m = matrixOf(c.transform);
    EXPECT_EQ(m.isAxisAligned(), c.axisAligned);
    EXPECT_EQ(m.isSimilarity(), c.similarity);
  }
}

TEST(Matrix, ReportsNumbersThatAreNotFinite) {
  EXPECT_TRUE(matrixOf("scale(1e300) translate(1)").isFinite());
  // The product's scale would be 1e600, past the largest double of about 1.8e308.
  EXPECT_FALSE((matrixOf("scale(1e300)") * matrixOf("scale(1e300)")).isFinite());
  EXPECT_FALSE(matrixOf("translate(1e999)").isFinite());
}

}  // namespace
}  // namespace svgfilter::convert

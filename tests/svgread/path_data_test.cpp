/*
 * Table-driven checks of parsePathData, the reader of path texts. Most tests hand a table to
 * expectPaths, which parses each text and compares the result code and the describe form of the
 * destination, so the segments kept after a failure are checked as closely as those of a good
 * path. In that form a bar separates segments, and words such as smooth or noY are flags. The last
 * three tests look into the segments themselves for what a text form would hide: full precision,
 * unused fields and the growth of the list.
 */
#include "svgread/path_data.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "describe.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;

struct PathCase {
  std::string_view text;
  std::int32_t code;
  std::string_view segments;  // what the destination holds afterwards
};

// Each row gets a new SvgPathData, so nothing left by one row can show up in the next. The checks
// are EXPECT, so a failing row still compares its segments and the rows after it still run.
void expectPaths(std::span<const PathCase> cases) {
  for (const PathCase& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    SvgPathData path;
    EXPECT_EQ(parsePathData(c.text, path), c.code);
    EXPECT_EQ(describe(path), c.segments);
  }
}

// H and V become line segments whose missing coordinate stays 0 and is flagged: H10 gives L 10 0
// noY, not the y of the point before. S and T become C and Q with the smooth flag and a first
// control point of 0 0, so working out the reflected point is left to the user of the segments. A
// nonzero arc flag is stored as 1, as the 7 in the lower-case arc row shows.
TEST(ParsePathData, MakesOneSegmentPerCommand) {
  constexpr PathCase kCases[] = {
      {"", kOk, ""},
      {"M10 20L30 40", kOk, "M 10 20|L 30 40"},
      {"m10,20 l5-5", kOk, "m 10 20|l 5 -5"},
      {"M0 0 H10 V10 Z", kOk, "M 0 0|L 10 0 noY|L 0 10 noX|Z 0 0"},
      {"M0 0 h5 v6 z", kOk, "M 0 0|l 5 0 noY|l 0 6 noX|z 0 0"},
      {"M0 0 L10 0 Z M20 0 L30 0 Z", kOk, "M 0 0|L 10 0|Z 0 0|M 20 0|L 30 0|Z 0 0"},
      {"M0 0 C1 2 3 4 5 6", kOk, "M 0 0|C 1 2 3 4 5 6"},
      {"M0 0 S1 2 3 4 T5 6", kOk, "M 0 0|C 0 0 1 2 3 4 smooth|Q 0 0 5 6 smooth"},
      {"M0 0 q1 2 3 4 t5 6", kOk, "M 0 0|q 1 2 3 4|q 0 0 5 6 smooth"},
      {"A 5 5 30 1 0 10 10", kOk, "A 5 5 30 1 0 10 10"},
      {"a 1 2 3 0 7 4 5", kOk, "a 1 2 3 0 1 4 5"},
      {"ZZ", kOk, "Z 0 0|Z 0 0"},
  };
  expectPaths(kCases);
}

// A command letter stays in force until the next one, so H1 2 3 makes three segments. Running out
// of numbers in the middle of a segment is no error: C1 2 3 fills x1, y1 and x2 and still returns
// kOk.
TEST(ParsePathData, RepeatsACommandForExtraArguments) {
  constexpr PathCase kCases[] = {
      // Pairs after a moveto are further movetos.
      {"M0 0 10 10 20 20", kOk, "M 0 0|M 10 10|M 20 20"},
      {"M0 0 C1 2 3 4 5 6 7 8 9 10 11 12", kOk, "M 0 0|C 1 2 3 4 5 6|C 7 8 9 10 11 12"},
      {"M0 0 H1 2 3", kOk, "M 0 0|L 1 0 noY|L 2 0 noY|L 3 0 noY"},
      {"A1 1 0 0 1 5 5 2 2 0 1 0 9 9", kOk, "A 1 1 0 0 1 5 5|A 2 2 0 1 0 9 9"},
      // Numbers after a closepath fill closepath segments, two at a time.
      {"M5 6 z 1 2 3 4", kOk, "M 5 6|z 1 2|z 3 4"},
      // Arguments a segment does not get stay 0.
      {"M 10", kOk, "M 10 0"},
      {"M0 0 C1 2 3", kOk, "M 0 0|C 1 2 3 0 0 0"},
  };
  expectPaths(kCases);
}

// A number ends where the next character cannot continue it. In .5.5 the second point starts a new
// number; in 1e-2-3 the first minus belongs to the exponent and the second starts the value -3.
TEST(ParsePathData, ReadsNumbersWithoutSeparators) {
  constexpr PathCase kCases[] = {
      {"M.5.5", kOk, "M 0.5 0.5"},
      {"M10-20", kOk, "M 10 -20"},
      {"M-.5-.5", kOk, "M -0.5 -0.5"},
      {"M1e2 5", kOk, "M 100 5"},
      {"M1e-2-3", kOk, "M 0.01 -3"},
      {"M1e+2,3", kOk, "M 100 3"},
      {"M1.e2 3", kOk, "M 100 3"},
      // A trailing '.' or 'e' is not part of the value.
      {"M5. 6e", kOk, "M 5 6"},
      {"M1,2,3,4", kOk, "M 1 2|M 3 4"},
      // A lone '-' or '.' at the end, or a '-' before a separator, is dropped.
      {"M 1 2 -", kOk, "M 1 2"},
      {"M 1 2 .", kOk, "M 1 2"},
      {"M 1 - 2", kOk, "M 1 2"},
  };
  expectPaths(kCases);
}

// Only the hexadecimal form is skipped; the decimal reference in the third row stops the parse.
// After a reference a command letter has to follow, so the bare pair 2 2 fails although it would
// repeat the L without the reference.
TEST(ParsePathData, PassesOverHexadecimalLineBreakReferences) {
  constexpr PathCase kCases[] = {
      {"M0 0&#xD;&#xA;L10 10", kOk, "M 0 0|L 10 10"},
      {"M0 0 L1 1&#xA;2 2", kMissing, "M 0 0|L 1 1"},
      {"M0 0&#10;L1 1", kMissing, "M 0 0"},
      {"M0 0 x 5", kMissing, "M 0 0"},
  };
  expectPaths(kCases);
}

// A segment appears once its first number has been read. M 1 -L therefore leaves M 1 0, with y
// still 0, while M--5 leaves nothing. An upper-case E is no exponent, so M1E2 5 stops after the 1.
TEST(ParsePathData, StopsAtASyntaxErrorKeepingWhatCameBefore) {
  // The last row passes its length of 5 explicitly; built from the literal alone, the view would
  // end at the zero byte and the row would test a valid path.
  constexpr PathCase kCases[] = {
      {"M1E2 5", kMissing, "M 1 0"},
      {"M+1 2", kMissing, ""},
      {"10 20", kMissing, ""},
      {"M 1 . L", kMissing, "M 1 0"},
      {"M 1 .,2", kMissing, "M 1 0"},
      {"M 1 -L", kMissing, "M 1 0"},
      {"M 1 .L", kMissing, "M 1 0"},
      {"M--5", kMissing, ""},
      {"M.-5", kMissing, ""},
      {"M1 2 e5", kMissing, "M 1 2"},
      {"M1e5e5", kMissing, "M 100000 0"},
      {"M1 2 L3 4 X", kMissing, "M 1 2|L 3 4"},
      {"M1 2 B", kMissing, "M 1 2"},
      {"M1 2\xC3\xA9", kMissing, "M 1 2"},
      {std::string_view("M1 2\0", 5), kMissing, "M 1 2"},
  };
  expectPaths(kCases);
}

// Fifty digits on either side of the point must give exactly the double the compiler makes of the
// same literal, so cutting the text at a shorter length would show.
TEST(ParsePathData, ReadsLongNumbersWhole) {
  const std::string digits = "12345678901234567890123456789012345678901234567890";
  SvgPathData path;
  ASSERT_EQ(parsePathData("M" + digits + " -0." + digits, path), kOk);
  ASSERT_EQ(path.segments.count(), 1);
  EXPECT_EQ(path.segments[0].x, 12345678901234567890123456789012345678901234567890.0);
  EXPECT_EQ(path.segments[0].y, -0.12345678901234567890123456789012345678901234567890);
}

TEST(ParsePathData, LeavesUnusedFieldsZero) {
  SvgPathData path;
  ASSERT_EQ(parsePathData("M1 2 C3 4 5 6 7 8 A9 9 9 1 1 9 9", path), kOk);
  const SvgPathSegment& move = path.segments[0];
  EXPECT_EQ(move.x1 + move.y1 + move.x2 + move.y2 + move.rx + move.ry + move.rotation, 0);
  EXPECT_EQ(move.largeArc + move.sweep + move.smooth + move.noX + move.noY + move.relative, 0);
  const SvgPathSegment& cubic = path.segments[1];
  EXPECT_EQ(cubic.rx + cubic.ry + cubic.rotation, 0);
  // The arc follows a cubic that filled x1 to y2, so values carried over from the segment before
  // would show here.
  const SvgPathSegment& arc = path.segments[2];
  EXPECT_EQ(arc.x1 + arc.y1 + arc.x2 + arc.y2, 0);
}

// The moveto and 40 lines make 41 segments. Capacity goes 15, 35, 55, and 55 is the first step
// that holds them.
TEST(ParsePathData, ReplacesTheDestinationAndGrowsInSteps) {
  std::string text = "M0 0";
  for (int i = 1; i <= 40; ++i) text += " L" + std::to_string(i) + " 0";
  SvgPathData path;
  ASSERT_EQ(parsePathData(text, path), kOk);
  EXPECT_EQ(path.segments.count(), 41);
  EXPECT_EQ(path.segments.capacity(), 55);  // 15, then steps of 20
  EXPECT_EQ(path.segments[40].x, 40);
  // The second parse uses the same destination: the 41 old segments must go, not be added to.
  ASSERT_EQ(parsePathData("M1 1", path), kOk);
  EXPECT_EQ(describe(path), "M 1 1");
}

}  // namespace
}  // namespace svgfilter::svgread

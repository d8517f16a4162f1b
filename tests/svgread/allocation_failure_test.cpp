// Every parser that allocates is run with each of its allocations failing in
// turn: it must report kNoMemory, leave its destination as it was and leak
// nothing (the sanitizer build checks the last part).
#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "platform/win32/allocation_hook.h"
#include "svgfilter/result_codes.h"
#include "svgread/color.h"
#include "svgread/length.h"
#include "svgread/path_data.h"
#include "svgread/point_list.h"
#include "svgread/text_values.h"
#include "svgread/transform.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;

// Builds a ByteString and records a test failure if the assignment does not succeed. The presets
// can use it because expectCleanFailures arms an allocation failure only after the preset has been
// built.
ByteString text(std::string_view value) {
  ByteString string;
  EXPECT_EQ(string.assign(value), kOk);
  return string;
}

// This preset and the ones below are not empty, so a destination that a failing call clears or
// half overwrites gets a different description.
SvgPaint presetPaint() {
  SvgPaint paint;
  paint.type = kPaintColor;
  paint.color.form = SvgColorForm::kKeyword;
  paint.color.text = text("old");
  return paint;
}

SvgUrlRef presetReference() {
  SvgUrlRef reference;
  reference.id = text("old");
  return reference;
}

SvgLengthList presetLengths() {
  SvgLengthList list;
  EXPECT_EQ(list.items.append({SvgLengthUnit::kPx, 1, 0}), kOk);
  return list;
}

SvgTransformList presetTransforms() {
  SvgTransformList list;
  EXPECT_EQ(parseTransformList("scale(9)", list), kOk);
  return list;
}

SvgPathData presetPath() {
  SvgPathData path;
  EXPECT_EQ(parsePathData("M9 9", path), kOk);
  return path;
}

SvgPointList presetPoints() {
  SvgPointList list;
  EXPECT_EQ(list.points.append({9, 9}), kOk);
  return list;
}

// Repeats an item with a running number that starts at 0: numbers(3, "", "px ") gives "0px 1px 2px
// ".
std::string numbers(int count, std::string_view before, std::string_view after) {
  std::string list;
  for (int i = 0; i < count; ++i) list += std::string(before) + std::to_string(i) + std::string(after);
  return list;
}

// Fails the first, second, ... allocation of `parse` on a fresh preset until
// it succeeds; each failure must be kNoMemory with the destination intact.
template <typename Preset, typename Parse>
void expectCleanFailures(std::string_view name, Preset preset, Parse parse) {
  SCOPED_TRACE(std::string(name));
  int failures = 0;
  // There is no upper limit: the loop ends once n exceeds the number of allocations that parse
  // makes, since nothing fails then and the result is kOk. A parser with two allocations is
  // therefore run three times, failing in the first two rounds.
  for (std::int64_t n = 1;; ++n) {
    // Each round gets its own preset, so whatever one call did to its destination cannot reach the
    // next round.
    auto value = preset();
    const std::string before = describe(value);
    // The preset and its description are finished before the failure is armed, and it is disarmed
    // before the checks below, so that n counts only the allocations made inside parse.
    platform::testing::failNthAllocation(n);
    const std::int32_t result = parse(value);
    platform::testing::failNthAllocation(0);
    if (result == kOk) break;
    ++failures;
    EXPECT_EQ(result, kNoMemory) << "allocation " << n;
    EXPECT_EQ(describe(value), before) << "allocation " << n;
  }
  // A call that never allocated, or that hid the failure of its first allocation, would end the
  // loop at once; without this check it would pass with nothing tested.
  EXPECT_GT(failures, 0);
}

TEST(AllocationFailure, TextParsersKeepTheirDestination) {
  const auto old = [] { return text("old"); };
  expectCleanFailures("trimCopy", old, [](ByteString& s) { return trimCopy(" a ", s); });
  expectCleanFailures("copyText", old, [](ByteString& s) { return copyText("a", Trim::kNo, s); });
  expectCleanFailures("copyHref", old, [](ByteString& s) { return copyHref("#a", StripHash::kYes, s); });
  expectCleanFailures("joinList", old, [](ByteString& s) { return joinList("a,b c d e", s); });
  expectCleanFailures("parseUrlRef", old, [](ByteString& s) { return parseUrlRef("a)", s); });
  expectCleanFailures("readNoneOrReference", presetReference,
                      [](SvgUrlRef& r) { return readNoneOrReference("url(#m)", r); });
}

TEST(AllocationFailure, ColourParsersKeepTheirDestination) {
  expectCleanFailures("parsePaint hex", presetPaint, [](SvgPaint& p) { return parsePaint("#fff", p); });
  expectCleanFailures("parsePaint keyword", presetPaint, [](SvgPaint& p) { return parsePaint("blue", p); });
  expectCleanFailures("parsePaint reference", presetPaint, [](SvgPaint& p) { return parsePaint("url(#g)", p); });
  // Only the colour is handed to the parser while the whole paint is described, so a change to the
  // paint's other fields would be noticed too.
  expectCleanFailures("parseColor", presetPaint, [](SvgPaint& p) { return parseColor("#abc", p.color); });
  expectCleanFailures("readStopColor", presetPaint, [](SvgPaint& p) { return readStopColor("red", p); });
}

TEST(AllocationFailure, ListParsersKeepTheirDestination) {
  // With 35 items, an array that grows along with the list can also fail after part of the text
  // has been read.
  const std::string lengths = numbers(35, "", "px ");
  expectCleanFailures("parseLengthList", presetLengths, [&](SvgLengthList& l) { return parseLengthList(lengths, l); });
  // Gives translate(0) to translate(8), nine steps in all.
  const std::string steps = numbers(9, "translate(", ") ");
  expectCleanFailures("parseTransformList", presetTransforms,
                      [&](SvgTransformList& l) { return parseTransformList(steps, l); });
  // Gives "M0 0 L0 1 L1 1" and so on up to "L39 1", one move followed by 40 lines.
  const std::string segments = "M0 0" + numbers(40, " L", " 1");
  expectCleanFailures("parsePathData", presetPath, [&](SvgPathData& p) { return parsePathData(segments, p); });
  // Coordinates are taken in pairs, so the 24 numbers make 12 points, from (0, 1) to (22, 23).
  const std::string points = numbers(24, "", " ");
  expectCleanFailures("parsePoints", presetPoints, [&](SvgPointList& l) { return parsePoints(points, l); });
}

TEST(AllocationFailure, CopiesKeepTheirDestination) {
  // The sources of the copies are built once, outside expectCleanFailures, so their own
  // allocations are not among those made to fail.
  SvgPaint paint;
  paint.color.text = text("new");
  expectCleanFailures("SvgPaint", presetPaint, [&](SvgPaint& p) { return paint.copyTo(p); });
  SvgUrlRef reference;
  reference.kind = kUrlReference;
  reference.id = text("new");
  expectCleanFailures("SvgUrlRef", presetReference, [&](SvgUrlRef& r) { return reference.copyTo(r); });
  SvgLengthList lengths;
  // Stops the test if the source list cannot be built, since copying an incomplete list would not
  // exercise the same allocations.
  ASSERT_EQ(parseLengthList(numbers(35, "", " "), lengths), kOk);
  expectCleanFailures("SvgLengthList", presetLengths, [&](SvgLengthList& l) { return lengths.copyTo(l); });
}

}  // namespace
}  // namespace svgfilter::svgread

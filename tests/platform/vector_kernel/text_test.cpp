// Text layout through the kernel: advances and font families.
#include <gtest/gtest.h>

#include <string>

#include "platform/vector_kernel/text_advance.h"
#include "platform/vector_kernel/text_layout.h"
#include "tests/platform/vector_kernel/kernel_fixture.h"

namespace svgfilter::vector::testing {
namespace {

// Adds a text to the drawing and asks the kernel for its advance. The results are end points, not
// lengths, so the tests subtract the insertion point.
class TextAdvanceTest : public DrawingTest {
 protected:
  // The horizontal and vertical reach of a text added at (10, -20).
  std::pair<DocumentPoint, DocumentPoint> advance(const char16_t* characters, std::int32_t alignment = kTextAlignStart,
                                                  double size = 10) {
    TextRecord record = text(characters, 10, -20, size, brush(kSolidBrush, kBlack));
    record.alignment = alignment;
    ObjectDescriptor object{};
    EXPECT_EQ(addObject(handle_, kTextKind, &record, &object), kOk);
    DocumentPoint vertical{}, horizontal{};
    // The kernel takes the vertical result first, while the returned pair has the horizontal one
    // first. EXPECT is used because ASSERT cannot leave a function that returns a value.
    EXPECT_EQ(textAdvance(handle_, object, vertical, horizontal), kOk);
    return {horizontal, vertical};
  }
};

TEST_F(TextAdvanceTest, GrowsWithTheStringAndScalesWithTheSize) {
  const auto [one, oneDown] = advance(u"a");
  const auto [two, twoDown] = advance(u"ab");
  const auto [three, threeDown] = advance(u"abc");
  EXPECT_GT(one.x, 10);
  EXPECT_GT(two.x, one.x);
  EXPECT_GT(three.x, two.x);
  EXPECT_EQ(one.y, 20);  // document coordinates
  EXPECT_EQ(oneDown.x, 10);
  // The y of -20 has become 20, growing downwards, so a text 15 wide would give (25, 20) across
  // and (10, 35) down.
  EXPECT_DOUBLE_EQ(oneDown.y - 20, one.x - 10);  // the same reach downwards
  const auto [large, largeDown] = advance(u"abc", kTextAlignStart, 20);
  EXPECT_NEAR(large.x - 10, 2 * (three.x - 10), 1e-9);
  const auto [empty, emptyDown] = advance(u"");
  // Without characters the reach stays at the insertion point.
  EXPECT_EQ(empty.x, 10);
}

// Only the part after the insertion point counts: a text 24 wide reaches x = 34 from the start, 22
// from the middle and 10 from the end. The added outline bit must not disturb the alignment.
TEST_F(TextAdvanceTest, HonoursTheAlignment) {
  const auto [start, startDown] = advance(u"Text");
  const auto [middle, middleDown] = advance(u"Text", kTextAlignMiddle);
  const auto [end, endDown] = advance(u"Text", kTextAlignEnd | kTextFillAndOutline);
  EXPECT_NEAR(middle.x - 10, (start.x - 10) / 2, 1e-9);
  EXPECT_EQ(end.x, 10);
  EXPECT_EQ(endDown.y, 20);
}

TEST_F(TextAdvanceTest, RefusesObjectsThatAreNotText) {
  const RectangleRecord rect = rectangle(0, 0, 1, 1, noPen(), noBrush());
  ObjectDescriptor object{};
  ASSERT_EQ(addObject(handle_, kRectangleKind, &rect, &object), kOk);
  DocumentPoint vertical{}, horizontal{};
  EXPECT_EQ(textAdvance(handle_, object, vertical, horizontal), kMissing);
}

TEST(FontFamilyTest, CandidatesForAFaceName) {
  using namespace std::string_literals;
  struct Case {
    const char16_t* face;
    std::string families;
  };
  // Each family ends with a zero byte and sans-serif closes every list. The s suffix keeps those
  // inner zeros in the string. TimesNewRoman also gains a spaced form, while DejaVu Serif, which
  // has a space already, does not.
  const Case kCases[] = {
      {u"DejaVu Serif", "DejaVu Serif\0sans-serif\0"s},
      {u"TimesNewRoman", "TimesNewRoman\0Times New Roman\0sans-serif\0"s},
      {u"Arial", "Arial\0sans-serif\0"s},
      {u"sansserif", "sansserif\0sans-serif\0"s},
      {u"", "sans-serif\0"s},
  };
  for (const Case& c : kCases) {
    // c_str() cuts the list at its first zero, so the trace shows just the first family.
    SCOPED_TRACE(std::string(c.families.c_str()));
    EXPECT_EQ(candidateFamilies(c.face), c.families);
  }
}

}  // namespace
}  // namespace svgfilter::vector::testing

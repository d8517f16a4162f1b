/*
 * Checks how a parsed colour or a keyword becomes one packed colour reference with a flag that
 * tells whether it was found. Most ResolveColor cases run the text through parseColor and then
 * resolveColor, so they depend on both steps agreeing on the stored form. The ResolveColorName
 * cases skip the parser and compare system colours with what the platform reports at that moment.
 * The last test looks at the keyword tables themselves, since a name present twice would make the
 * result depend on the order of lookup.
 */
#include "svgread/color_names.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/win32/system_colors.h"
#include "svgfilter/result_codes.h"
#include "svgread/color.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {
namespace {

// Red goes into the low byte and blue into the third, the Win32 order, so colorRef(0x34, 0x56,
// 0x78) is 0x785634. Nothing is masked: a component above 255 would spill into the next byte,
// which is why a case below writes 1000 % 256.
constexpr std::uint32_t colorRef(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red | green << 8 | blue << 16;
}

struct ResolveCase {
  std::string_view text;  // read by parseColor
  std::uint32_t colorRef;
  // Needed because an unknown name also gives 0, the same number as black: "#" is black and found,
  // "grey" is 0 and not found.
  bool found;
};

// Percentages are scaled by 255/100 and then cut, not rounded: 50% is 127.5 and gives 127. In
// "rgb(10%,100,20%)" red's mark turns the plain 100 into 255, while in "rgb(0,100%,0)" red has no
// mark and green stays 100. Values too large keep their low byte, so 300 gives 44. "#a-c" has
// three characters, so it is doubled to "aa--cc" and read up to the first dash, leaving 0xAA in
// blue.
TEST(ResolveColor, TurnsEveryFormIntoAColourReference) {
  constexpr ResolveCase kCases[] = {
      // Hex text: three digits are doubled, otherwise one number whose low
      // 24 bits are 0xRRGGBB.
      {"#f00", colorRef(255, 0, 0), true},
      {"#FF0000", colorRef(255, 0, 0), true},
      {"#abc", colorRef(0xAA, 0xBB, 0xCC), true},
      {"#0000fF", colorRef(0, 0, 255), true},
      {"#f", colorRef(0, 0, 0x0F), true},
      {"#12345678", colorRef(0x34, 0x56, 0x78), true},
      {"#1234zz", colorRef(0, 0x12, 0x34), true},
      {"#a-c", colorRef(0, 0, 0xAA), true},
      {"#", colorRef(0, 0, 0), true},
      {"#zzzzzz", colorRef(0, 0, 0), true},
      // rgb(): red's percentage mark scales all three; no clamping.
      {"rgb(100%,0%,0%)", colorRef(255, 0, 0), true},
      {"rgb(50%,0,0)", colorRef(127, 0, 0), true},
      {"rgb(10%,100,20%)", colorRef(25, 255, 51), true},
      {"rgb(0,100%,0)", colorRef(0, 100, 0), true},
      {"rgb(300,0,0)", colorRef(44, 0, 0), true},
      {"rgb(256,255.9,1e3)", colorRef(0, 255, 1000 % 256), true},
      {"rgb(1e999,0,0)", colorRef(0, 0, 0), true},
      // Keywords.
      {"Red", colorRef(255, 0, 0), true},
      {"RED", colorRef(255, 0, 0), true},
      {"lightgoldenrodyellow", colorRef(250, 250, 210), true},
      {"yellowgreen", colorRef(154, 205, 50), true},
      {"gray", colorRef(128, 128, 128), true},
      {"grey", colorRef(0, 0, 0), false},
      {"lightgray", colorRef(0, 0, 0), false},
      {"nosuchcolour", colorRef(0, 0, 0), false},
      {"", colorRef(0, 0, 0), false},
  };
  for (const ResolveCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgColor color;
    // Parsing succeeds even for unknown names, so only the found flag below reports them.
    ASSERT_EQ(parseColor(c.text, color), kOk);
    const ResolvedColor resolved = resolveColor(color);
    EXPECT_EQ(resolved.colorRef, c.colorRef);
    EXPECT_EQ(resolved.found, c.found);
  }
}

TEST(ResolveColor, AClearedColourIsBlack) {
  const SvgColor cleared;
  const ResolvedColor resolved = resolveColor(cleared);
  EXPECT_EQ(resolved.colorRef, 0u);
  EXPECT_TRUE(resolved.found);
}

// Scaling and cutting must happen on copies. If resolveColor wrote its results back, a second call
// would start from 127 instead of 50%.
TEST(ResolveColor, LeavesTheStoredComponentsAlone) {
  SvgColor color;
  ASSERT_EQ(parseColor("rgb(50%,300,0)", color), kOk);
  resolveColor(color);
  EXPECT_EQ(color.red.value, 50);
  EXPECT_EQ(color.red.isPercent, 1);
  EXPECT_EQ(color.green.value, 300);
}

struct SystemColorCase {
  std::string_view name;
  std::int32_t index;
};

// Both sides ask the platform, so the test holds under any colour scheme. Names in mixed and upper
// case check that lookup ignores case.
TEST(ResolveColorName, GivesSystemColoursAsThePlatformReportsThem) {
  constexpr SystemColorCase kCases[] = {
      {"activeborder", win32::kColorActiveBorder},
      {"background", win32::kColorBackground},
      {"BUTTONTEXT", win32::kColorButtonText},
      {"infobackground", win32::kColorInfoBackground},
      {"threeddarkshadow", win32::kColor3dDarkShadow},
      // Not the 3-D light colour.
      {"threedlightshadow", win32::kColorButtonFace},
      {"Windowtext", win32::kColorWindowText},
  };
  for (const SystemColorCase& c : kCases) {
    SCOPED_TRACE(std::string(c.name));
    const ResolvedColor resolved = resolveColorName(c.name);
    EXPECT_TRUE(resolved.found);
    EXPECT_EQ(resolved.colorRef, win32::getSysColor(c.index));
  }
}

TEST(ResolveColorName, IsSafeWhenThreadsResolveAtTheSameTime) {
  const std::uint32_t expected = win32::getSysColor(win32::kColorInfoBackground);
  std::vector<std::uint32_t> results(8);
  std::vector<std::thread> threads;
  // The vector has its full size before the first thread starts, and each lambda refers to its own
  // element, so the threads share no result and no element moves.
  for (std::uint32_t& result : results) {
    threads.emplace_back([&result] { result = resolveColorName("infobackground").colorRef; });
  }
  // All threads must be joined before the results are read.
  for (std::thread& thread : threads) thread.join();
  for (const std::uint32_t result : results) EXPECT_EQ(result, expected);
}

TEST(ColorKeywordTable, NamesAreUniqueSoTableOrderNeverHidesAnEntry) {
  std::vector<std::string_view> names;
  for (const NamedColor& entry : kNamedColors) names.push_back(entry.name);
  for (const SystemColorName& entry : kSystemColorNames) names.push_back(entry.name);
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_LE(names[i].size(), 31u) << names[i];
    // Both tables are checked as one list, so a name in each of them fails too. Starting j below i
    // compares each pair once and never a name with itself.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(equalsIgnoringCase(names[i], names[j])) << names[i];
    }
  }
}

}  // namespace
}  // namespace svgfilter::svgread

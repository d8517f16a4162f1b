#include "platform/win32/string16.h"

#include <gtest/gtest.h>

namespace svgfilter::win32 {
namespace {

TEST(String16, RoundTripsEveryPlaneThroughUtf8) {
  // ASCII, Latin-1, the BMP (CJK, the last BMP scalar), and characters outside
  // the BMP that need surrogate pairs (an emoji, the last scalar value).
  const std::string utf8 = "svg \xC3\xA9t\xC3\xA9 \xE5\x9B\xBE \xEF\xBF\xBD\xEF\xBF\xBF \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF";
  const std::u16string wide = utf8ToUtf16(utf8);
  EXPECT_EQ(wide, u"svg \u00E9t\u00E9 \u56FE \uFFFD\uFFFF \U0001F600 \U0010FFFF");
  EXPECT_EQ(utf16ToUtf8(wide), utf8);
}

TEST(String16, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    const char* utf8;
    std::u16string_view wide;
  };
  const Case cases[] = {
      {"a\x80z", u"a\uFFFDz"},              // lone continuation byte
      {"a\xC3", u"a\uFFFD"},                // truncated sequence at the end
      {"\xC0\xAF", u"\uFFFD\uFFFD"},        // overlong form of '/'
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"\xF5\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(utf8ToUtf16(c.utf8), c.wide);
  }
  const char16_t unpaired[] = {u'x', 0xD800, u'y', 0xDC00, 0};
  EXPECT_EQ(utf16ToUtf8(unpaired), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

TEST(String16, LengthAndViewOfTerminatedStrings) {
  EXPECT_EQ(length16(nullptr), 0u);
  EXPECT_EQ(length16(u"abc"), 3u);
  EXPECT_EQ(view16(u"ab"), u"ab");
  EXPECT_TRUE(view16(nullptr).empty());
}

}  // namespace
}  // namespace svgfilter::win32

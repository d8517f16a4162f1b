/*
 * Runs the text copying and reference parsing functions over tables of inputs and compares the
 * result code and the destination with each row. Every destination is filled with "old" before the
 * call, so a refused input must leave that text standing and an accepted one must replace it. The
 * first table covers functions that write a plain ByteString, the second the reader that fills a
 * kind and an id together.
 */
#include "svgread/text_values.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "describe.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;

// The functions under test take different arguments, so a row wraps its call in a lambda that
// needs the destination alone.
struct TextCase {
  std::string_view name;  // which operation
  std::function<std::int32_t(ByteString&)> run;
  std::int32_t code;
  std::string_view expected;  // describe() of the destination, which starts as "old"
};

// Input with nothing to keep is not always an error: trimCopy refuses " \t", while joinList
// accepts " , " and stores an empty text. parseUrlRef cuts at the last closing parenthesis, so
// "a)b) c" gives "a)b"; it skips leading spaces but keeps trailing ones, so " a )" gives "a ".
TEST(TextValues, CopyTrimJoinAndReferenceTexts) {
  const TextCase kCases[] = {
      {"trimCopy", [](ByteString& s) { return trimCopy(" \ta b\r\n", s); }, kOk, "\"a b\""},
      {"trimCopy blank", [](ByteString& s) { return trimCopy(" \t", s); }, kBadValue, "\"old\""},
      {"trimCopy empty", [](ByteString& s) { return trimCopy("", s); }, kBadValue, "\"old\""},
      {"copyText trimmed", [](ByteString& s) { return copyText(" Arial ", Trim::kYes, s); }, kOk, "\"Arial\""},
      {"copyText kept", [](ByteString& s) { return copyText(" Arial ", Trim::kNo, s); }, kOk, "\" Arial \""},
      {"copyText trimmed blank", [](ByteString& s) { return copyText("  ", Trim::kYes, s); }, kBadValue, "\"old\""},
      {"copyText empty", [](ByteString& s) { return copyText("", Trim::kNo, s); }, kOk, "\"\""},
      {"copyHref stripped", [](ByteString& s) { return copyHref("#grad", StripHash::kYes, s); }, kOk, "\"grad\""},
      {"copyHref file", [](ByteString& s) { return copyHref("pic.png", StripHash::kYes, s); }, kOk, "\"pic.png\""},
      {"copyHref kept", [](ByteString& s) { return copyHref("#grad", StripHash::kNo, s); }, kOk, "\"#grad\""},
      {"copyHref lone hash", [](ByteString& s) { return copyHref("#", StripHash::kYes, s); }, kOk, "\"\""},
      {"joinList", [](ByteString& s) { return joinList("a, b \t c,,d ", s); }, kOk, "\"a b c d\""},
      {"joinList no tokens", [](ByteString& s) { return joinList(" , ", s); }, kOk, "\"\""},
      {"parseUrlRef", [](ByteString& s) { return parseUrlRef("a)", s); }, kOk, "\"a\""},
      {"parseUrlRef spaces", [](ByteString& s) { return parseUrlRef(" a )", s); }, kOk, "\"a \""},
      {"parseUrlRef last paren", [](ByteString& s) { return parseUrlRef("a)b) c", s); }, kOk, "\"a)b\""},
      {"parseUrlRef fallback", [](ByteString& s) { return parseUrlRef("grad) red", s); }, kOk, "\"grad\""},
      {"parseUrlRef no paren", [](ByteString& s) { return parseUrlRef("a", s); }, kBadValue, "\"old\""},
      {"parseUrlRef first byte", [](ByteString& s) { return parseUrlRef(")", s); }, kBadValue, "\"old\""},
      {"parseUrlRef blank", [](ByteString& s) { return parseUrlRef("  ", s); }, kBadValue, "\"old\""},
  };
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(std::string(c.name));
    ByteString destination;
    ASSERT_EQ(destination.assign("old"), kOk);
    EXPECT_EQ(c.run(destination), c.code);
    // The quotes in the described text tell an empty text from a null one, which is described as
    // null.
    EXPECT_EQ(describe(destination), c.expected);
  }
}

struct ReferenceCase {
  std::string_view text;
  std::int32_t code;
  std::int32_t kind;
  std::string_view id;
};

// The keywords match in either case, but the hash and the closing parenthesis are required:
// "url(m1)" and "url(#m1" are both refused.
TEST(ReadNoneOrReference, ReadsNoneOrAUrlReference) {
  constexpr ReferenceCase kCases[] = {
      {"none", kOk, kUrlNone, "null"},
      {"NONE", kOk, kUrlNone, "null"},
      {"url(#m1)", kOk, kUrlReference, "\"m1\""},
      {"Url(#clip 2)", kOk, kUrlReference, "\"clip 2\""},
      {"url(#", kBadValue, kUrlReference, "\"old\""},
      {"url(#m1", kBadValue, kUrlReference, "\"old\""},
      {"url(m1)", kBadValue, kUrlReference, "\"old\""},
      {"auto", kBadValue, kUrlReference, "\"old\""},
      {"", kBadValue, kUrlReference, "\"old\""},
  };
  for (const ReferenceCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    SvgUrlRef reference;
    // Kind and id both start with values that "none" must change, so a reader that sets the kind
    // but forgets to clear the id fails.
    reference.kind = kUrlReference;
    ASSERT_EQ(reference.id.assign("old"), kOk);
    EXPECT_EQ(readNoneOrReference(c.text, reference), c.code);
    EXPECT_EQ(reference.kind, c.kind);
    EXPECT_EQ(describe(reference.id), c.id);
  }
}

}  // namespace
}  // namespace svgfilter::svgread

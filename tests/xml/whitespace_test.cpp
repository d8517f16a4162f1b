/*
 * Runs the three in-place whitespace functions over one shared table of inputs and expected
 * results.
 */
#include "xml/whitespace.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace XmlReader {
namespace {

// Trimming strips both ends only, collapsing turns each run into one space even at the ends, and
// normalizing does both.
struct WhitespaceCase {
  std::string_view input;
  std::string_view trimmed;
  std::string_view collapsed;
  std::string_view normalized;
};

constexpr WhitespaceCase kCases[] = {
    {"", "", "", ""},
    {" \t\r\n", "", " ", ""},
    {"a", "a", "a", "a"},
    {"\ta\n", "a", " a ", "a"},
    {"  a \r\n b  ", "a \r\n b", " a b ", "a b"},
    // Only space, tab, CR and LF count: not form feed, vertical tab or NBSP.
    {"\f\va\xA0", "\f\va\xA0", "\f\va\xA0", "\f\va\xA0"},
};

TEST(Whitespace, TrimsCollapsesAndNormalizes) {
  for (const WhitespaceCase& text : kCases) {
    SCOPED_TRACE(std::string(text.input));
    // Each function gets its own copy, since it changes the string it is given.
    std::string trimmed(text.input), collapsed(text.input), normalized(text.input);
    TrimWhitespace(trimmed);
    CollapseWhitespace(collapsed);
    NormalizeWhitespace(normalized);
    EXPECT_EQ(trimmed, text.trimmed);
    EXPECT_EQ(collapsed, text.collapsed);
    EXPECT_EQ(normalized, text.normalized);
  }
}

}  // namespace
}  // namespace XmlReader

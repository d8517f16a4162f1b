// The nesting limit: elements and content-model groups deeper than
// kMaxNestingDepth fail with code 2 instead of exhausting anything.
#include <gtest/gtest.h>

#include <string>

#include "parse_support.h"
#include "xml/limits.h"

namespace XmlReader::testing {
namespace {

std::string NestedElements(int depth) {
  std::string text;
  for (int level = 0; level < depth; ++level) text += "<tspan>";
  for (int level = 0; level < depth; ++level) text += "</tspan>";
  return text;
}

std::string NestedGroups(int depth) {
  return "<!DOCTYPE a [<!ELEMENT a " + std::string(depth, '(') + "b" + std::string(depth, ')') + ">]><a/>";
}

TEST(Nesting, AcceptsElementsUpToTheLimit) {
  const auto document = ParseText(NestedElements(kMaxNestingDepth));
  // Every level's tspan reaches the text of the root.
  const std::string text = document->root()->GetText();
  std::size_t tspans = 0;
  for (std::size_t at = text.find("<TSPAN>"); at != std::string::npos; at = text.find("<TSPAN>", at + 1)) ++tspans;
  EXPECT_EQ(tspans, static_cast<std::size_t>(kMaxNestingDepth - 1));
}

TEST(Nesting, RefusesOneElementMore) {
  const ParsingException failure = ParseFailure(NestedElements(kMaxNestingDepth + 1));
  EXPECT_EQ(failure.code, 2);
  EXPECT_EQ(failure.line, 1);
  EXPECT_EQ(failure.column, 1 + kMaxNestingDepth * 7 + 6);
  // An empty element counts as a level too.
  std::string withEmpty = NestedElements(kMaxNestingDepth);
  withEmpty.insert(static_cast<std::size_t>(kMaxNestingDepth) * 7, "<a/>");
  EXPECT_EQ(ParseFailure(withEmpty).code, 2);
}

TEST(Nesting, RefusesUnclosedElementsFarBeyondTheLimit) {
  std::string text;
  for (int level = 0; level < 1'000'000; ++level) text += "<a>";
  EXPECT_EQ(ParseFailure(text).code, 2);
}

TEST(Nesting, LimitsContentModelGroupsTheSameWay) {
  EXPECT_NO_THROW(ParseText(NestedGroups(kMaxNestingDepth)));
  EXPECT_EQ(ParseFailure(NestedGroups(kMaxNestingDepth + 1)).code, 2);
  EXPECT_EQ(ParseFailure(NestedGroups(1'000'000)).code, 2);
}

}  // namespace
}  // namespace XmlReader::testing

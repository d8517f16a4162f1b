/*
 * Looks texts up in the keyword tables of several properties and compares both the result code and
 * the index written. The index is the position of the keyword in its table, so reordering a table
 * changes these expectations along with the stored codes.
 */
#include "svgread/keywords.h"

#include <gtest/gtest.h>

#include <string>

#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

struct LookupCase {
  std::string_view text;
  KeywordTable table;
  std::int32_t code;
  std::int32_t index;  // expected index, or the untouched preset on failure
};

// Differs from every index expected on success, so a failed lookup that wrote to its output would
// show.
constexpr std::int32_t kPreset = 99;

TEST(LookupKeyword, MatchesTrimmedTextIgnoringCaseInTableOrder) {
  // Surrounding white space is dropped before the comparison, but the rest has to match in full:
  // "even" and "evenoddx" both fail against "evenodd".
  const LookupCase kCases[] = {
      {"evenodd", kFillRuleKeywords, kOk, 1},
      {"EVENODD", kFillRuleKeywords, kOk, 1},
      {"  round\t", kStrokeLinejoinKeywords, kOk, 1},
      {"true", kExternalResourcesRequiredKeywords, kOk, 1},
      {"none", kDisplayKeywords, kOk, 16},
      {"900", kFontWeightKeywords, kOk, 12},
      {"xmidymid", kAlignKeywords, kOk, 5},
      {"normal", kTextAnchorKeywords, kOk, 3},
      // No table holds "inherit"; partial and empty texts match nothing.
      {"inherit", kFillRuleKeywords, kBadValue, kPreset},
      {"inherit", kDisplayKeywords, kBadValue, kPreset},
      {"even", kFillRuleKeywords, kBadValue, kPreset},
      {"evenoddx", kFillRuleKeywords, kBadValue, kPreset},
      {"", kFillRuleKeywords, kBadValue, kPreset},
      {" \r\n", kFillRuleKeywords, kBadValue, kPreset},
      {"en-gb", kXmlLangKeywords, kOk, 1},
      {"de", kXmlLangKeywords, kBadValue, kPreset},
  };
  for (const LookupCase& c : kCases) {
    SCOPED_TRACE(std::string(c.text));
    // Set anew for each case, so that an index found by one lookup cannot pass for the result of
    // the next.
    std::int32_t index = kPreset;
    EXPECT_EQ(lookupKeyword(c.text, c.table, index), c.code);
    EXPECT_EQ(index, c.index);
  }
}

}  // namespace
}  // namespace svgfilter::svgread

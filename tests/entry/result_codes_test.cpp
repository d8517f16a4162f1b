/*
 * Checks the table of result codes against itself and against fixed numbers. Its entries must
 * agree with the lookup by code, while the fixed numbers guard values that hosts compare with.
 */
#include "svgfilter/result_codes.h"

#include <gtest/gtest.h>

#include <set>

namespace svgfilter {
namespace {

TEST(ResultCodes, AreDistinctAndEachHasAMeaning) {
  std::set<std::int32_t> seen;
  for (const ResultCodeInfo& info : kResultCodes) {
    SCOPED_TRACE(info.name);
    // The set's insert reports false in second when the code is already there, which exposes a
    // duplicate.
    EXPECT_TRUE(seen.insert(info.code).second);
    EXPECT_FALSE(info.meaning.empty());
    EXPECT_EQ(resultMeaning(info.code), info.meaning);
  }
}

TEST(ResultCodes, KeepTheValuesTheHostKnows) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {kOk, 1},           {kNoMemory, -1},          {kReadError, -7},          {kNotSvg, -9},
      {kMissing, -13},    {kOpenFailed, -14},       {kRootNotSvg, -771},       {kNoRoot, -772},
      {kSkipped, -773},   {kRepeatedAttribute, -774}, {kUnknownAttribute, -775}, {kBadValue, -776},
      {kMissingAttribute, -778}, {kDuplicateId, -779}, {kOddPointList, -780},   {kBadPointList, -781},
  };
  for (const auto& [constant, value] : cases) EXPECT_EQ(constant, value);
}

TEST(ResultCodes, UnknownCodesStillGetAMeaning) {
  // A load stopped by its row callback can answer 0, so it needs a text that does not read as
  // success.
  EXPECT_FALSE(resultMeaning(0).empty());
  EXPECT_NE(resultMeaning(0), resultMeaning(kOk));
}

}  // namespace
}  // namespace svgfilter

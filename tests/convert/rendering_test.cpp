// Reference images: every document in tests/fixtures/convert/ is loaded end
// to end, painted at 100 x 100 and compared with its reference picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "svgfilter/result_codes.h"
#include "tests/convert/load_support.h"
#include "tests/support/reference_image.h"

namespace svgfilter::convert::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(SVGFILTER_TEST_DATA) / "fixtures" / "convert";

// Directory order is unspecified, so the names are sorted to give the test parameters the same
// order on every machine. Files with another extension are skipped.
std::vector<std::string> documentNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kFixtures)) {
    if (entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Rendering : public ::testing::TestWithParam<std::string> {};

TEST_P(Rendering, MatchesItsReference) {
  std::stringstream text;
  // A file that cannot be opened streams nothing, so the drawing is then built from an empty
  // string.
  text << std::ifstream(kFixtures / (GetParam() + ".svg")).rdbuf();
  LoadedDrawing drawing(text.str());
  ASSERT_EQ(drawing.result(), kOk);
  EXPECT_TRUE(svgfilter::testing::matchesReference(drawing.paint(100, 100), SVGFILTER_TEST_DATA,
                                                   "convert/" + GetParam(), SVGFILTER_TEST_OUTPUT));
}

// Each file stem becomes the test's suffix, and GoogleTest takes only letters, digits and
// underscores there, so a new document called a-b.svg has to be named a_b.svg.
INSTANTIATE_TEST_SUITE_P(Documents, Rendering, ::testing::ValuesIn(documentNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace svgfilter::convert::testing

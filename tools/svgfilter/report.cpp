/*
 * Writes one failure line to standard error and returns the exit status, so callers can report and
 * return in one statement.
 */
#include "tools/svgfilter/report.h"

#include <cstdio>
#include <string>

#include "svgfilter/result_codes.h"

namespace svgfilter::tool {

int reportFailure(std::int32_t code, std::string_view file) {
  const std::string meaning(resultMeaning(code));
  if (file.empty()) {
    std::fprintf(stderr, "error %d: %s\n", code, meaning.c_str());
  } else {
    // The view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stderr, "%.*s: error %d: %s\n", static_cast<int>(file.size()), file.data(), code, meaning.c_str());
  }
  return kExitFailure;
}

}  // namespace svgfilter::tool

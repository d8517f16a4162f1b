// Result codes of every operation of the library: 1 for success, a negative
// code for failure. The first failure ends an operation and is passed up
// unchanged, so it is what the host receives.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace svgfilter {

#define SVGFILTER_RESULT(name, value, meaning) inline constexpr std::int32_t name = value;
#include "svgfilter/result_codes.def"
#undef SVGFILTER_RESULT

struct ResultCodeInfo {
  std::int32_t code;
  std::string_view name;
  std::string_view meaning;
};

inline constexpr std::array kResultCodes = {
#define SVGFILTER_RESULT(name, value, meaning) ResultCodeInfo{value, #name, meaning},
#include "svgfilter/result_codes.def"
#undef SVGFILTER_RESULT
};

// The one-line meaning of a code; codes from outside the library (a row
// callback's own value, say) are reported as such.
constexpr std::string_view resultMeaning(std::int32_t code) {
  for (const ResultCodeInfo& info : kResultCodes) {
    if (info.code == code) return info.meaning;
  }
  return "a result passed on from a caller's callback or an unknown code";
}

}  // namespace svgfilter

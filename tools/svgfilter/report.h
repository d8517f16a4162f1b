// How the tool reports: a failure of the library prints "error CODE: meaning"
// on standard error and exits 1; bad arguments exit 2.
#pragma once

#include <cstdint>
#include <string_view>

namespace svgfilter::tool {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Prints "error CODE: meaning" (with the file it concerns, when given) and
// returns kExitFailure.
int reportFailure(std::int32_t code, std::string_view file = {});

}  // namespace svgfilter::tool

// svgfilter info FILE: the fltInfo answer as "key: value" lines.
#pragma once

#include <cstdint>
#include <string>

namespace svgfilter::tool {

struct InfoOptions {
  std::string file;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t sizingMode = -1;  // -1: natural without a size, fit with one
};

int runInfoCommand(const InfoOptions& options);

// The sizing mode the tool asks for: natural size when no size is given,
// fitted into the size otherwise, unless a mode is named.
std::int32_t chosenSizing(std::int32_t sizingMode, std::int32_t width, std::int32_t height);

}  // namespace svgfilter::tool

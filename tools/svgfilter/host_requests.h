// The tool as the toolkit's loader: it opens files, builds the host records
// (zero-filled, as a host without other business in them would) and calls
// the entry points.
#pragma once

#include <cstdint>
#include <string>

#include "svgfilter/filter.h"

namespace svgfilter::tool {

// Sizing modes of fltInfo (the vector kernel's size computation).
inline constexpr std::int32_t kSizingFit = 0;
inline constexpr std::int32_t kSizingAsGiven = 1;
inline constexpr std::int32_t kSizingNatural = 2;

struct InfoAnswer {
  std::int32_t result = 0;
  FormatInfo format{};
};

// fltInfo on the file; with `state`, the prepared drawing is kept there.
InfoAnswer requestInfo(const std::string& file, std::int32_t width, std::int32_t height, std::int32_t sizingMode,
                       LoadState* state);

// A zero-filled load request for the file (kept alive by `path`).
LoadRequest loadRequestFor(const std::u16string& path, std::int32_t mode);

}  // namespace svgfilter::tool

// The format test: whether an open file holds an SVG document.
#pragma once

#include <cstdint>

namespace svgfilter::entry {

// kOk when the file begins with "<?xml" at its current position, or three
// bytes later (behind a UTF-8 byte-order mark, whose bytes are not looked
// at); kNotSvg otherwise, also for a file with nothing to read. The file is
// left where reading should start: at the "<" of "<?xml" when it matched,
// else where it was.
std::int32_t isSvgFile(std::int32_t file) noexcept;

}  // namespace svgfilter::entry

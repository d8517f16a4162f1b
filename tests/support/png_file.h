// Reading and writing PNG files for tests (8-bit RGB; other PNG formats are
// converted when read).
#pragma once

#include <string>

#include "tests/support/image.h"

namespace svgfilter::testing {

// False when the file cannot be read or is no PNG.
bool readPng(const std::string& path, Image& image);
bool writePng(const std::string& path, const Image& image);

}  // namespace svgfilter::testing

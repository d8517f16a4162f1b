// Comparing a rendered image with a reference PNG in tests/reference/.
//
// With the environment variable SVGFILTER_UPDATE_REFERENCES=1 the rendered
// image is written as the new reference instead (look at every one so
// written). On a mismatch the rendered image and an expected | difference |
// actual strip are written into the test's build directory.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "tests/support/image.h"

namespace svgfilter::testing {

struct ReferenceTolerance {
  int channel = 16;          // per-channel difference that still counts as equal
  double pixelShare = 0.01;  // share of pixels that may differ beyond it
};

// `reference` is a path below tests/reference/ without ".png", e.g.
// "vector_kernel/dashes"; `outputDirectory` is the test's build directory.
::testing::AssertionResult matchesReference(const Image& actual, const std::string& referenceRoot,
                                            const std::string& reference, const std::string& outputDirectory,
                                            ReferenceTolerance tolerance = {});

}  // namespace svgfilter::testing

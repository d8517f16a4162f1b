/*
 * Judges a rendered image against a stored PNG and returns the outcome as a gtest assertion
 * result. In update mode it writes the image as the reference and succeeds without comparing.
 * Otherwise it reads the reference, compares, and on failure saves pictures for inspection before
 * it builds the message. Directories are created for references only, so the output directory has
 * to exist already.
 */
#include "tests/support/reference_image.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "tests/support/png_file.h"

namespace svgfilter::testing {
namespace {

bool updatingReferences() {
  const char* value = std::getenv("SVGFILTER_UPDATE_REFERENCES");
  // Only the exact value 1 turns updating on; 0, true or an empty value leaves the comparison in
  // force.
  return value != nullptr && std::string_view(value) == "1";
}

std::string flatName(std::string name) {
  // vector_kernel/dashes becomes vector_kernel_dashes, so the output pictures need no
  // subdirectories.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

}  // namespace

::testing::AssertionResult matchesReference(const Image& actual, const std::string& referenceRoot,
                                            const std::string& reference, const std::string& outputDirectory,
                                            ReferenceTolerance tolerance) {
  const std::string referencePath = referenceRoot + "/reference/" + reference + ".png";
  if (updatingReferences()) {
    std::filesystem::create_directories(std::filesystem::path(referencePath).parent_path());
    if (!writePng(referencePath, actual)) return ::testing::AssertionFailure() << "cannot write " << referencePath;
    return ::testing::AssertionSuccess() << "wrote " << referencePath;
  }
  const std::string actualPath = outputDirectory + "/" + flatName(reference) + ".actual.png";
  Image expected;
  if (!readPng(referencePath, expected)) {
    writePng(actualPath, actual);
    return ::testing::AssertionFailure() << "no reference " << referencePath << " (rendered image: " << actualPath
                                         << "; SVGFILTER_UPDATE_REFERENCES=1 writes it)";
  }
  const ImageDifference difference = compareImages(expected, actual, tolerance.channel);
  // With the default share a reference of 100 x 50 pixels allows 5000 * 0.01 = 50 differing
  // pixels, and the 51st fails.
  const double allowed = tolerance.pixelShare * double(expected.pixels.size());
  // The size has to be tested as well, because on a size mismatch differingPixels is 0 and would
  // pass.
  if (difference.sameSize && difference.differingPixels <= allowed) return ::testing::AssertionSuccess();
  const std::string stripPath = outputDirectory + "/" + flatName(reference) + ".diff.png";
  writePng(actualPath, actual);
  writePng(stripPath, differenceStrip(expected, actual, tolerance.channel));
  auto failure = ::testing::AssertionFailure();
  if (!difference.sameSize) {
    failure << "size " << actual.width << "x" << actual.height << " instead of " << expected.width << "x"
            << expected.height;
  } else {
    failure << difference.differingPixels << " pixels differ by more than " << tolerance.channel
            << " (largest difference " << difference.largestDifference << ")";
  }
  return failure << "; see " << actualPath << " and " << stripPath;
}

}  // namespace svgfilter::testing

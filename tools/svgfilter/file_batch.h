// The commands that take several input files: each file's output is OUT
// itself for one file, or OUT/NAME.EXT (a folder, created) for several; a
// progress line shows on a terminal; every failure is reported and the run
// goes on with the next file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace svgfilter::tool {

// Turns one input into one output; the library's result.
using FileStep = std::function<std::int32_t(const std::string& input, const std::string& output)>;

// Runs `step` over the files; kExitSuccess, or kExitFailure when any failed.
int runOverFiles(const std::vector<std::string>& files, const std::string& output, std::string_view extension,
                 const FileStep& step);

}  // namespace svgfilter::tool

/*
 * Runs one step over a list of files, choosing an output path for each and folding the results
 * into one exit status.
 */
#include "tools/svgfilter/file_batch.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "svgfilter/result_codes.h"
#include "tools/svgfilter/report.h"

namespace svgfilter::tool {

int runOverFiles(const std::vector<std::string>& files, const std::string& output, std::string_view extension,
                 const FileStep& step) {
  namespace fs = std::filesystem;
  const bool many = files.size() > 1;
  if (many) {
    std::error_code ignored;  // a folder that cannot be made fails each file's output
    fs::create_directories(output, ignored);
  }
  // Tests standard error, where the progress goes, so redirecting standard output does not switch
  // it off.
  const bool progress = many && ::isatty(STDERR_FILENO) != 0;
  int status = kExitSuccess;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string& file = files[i];
    // With OUT "out" and extension ".png", "in/a.b.svg" gives "out/a.b.png": stem drops only the
    // last suffix.
    const std::string target =
        many ? (fs::path(output) / fs::path(file).stem()).string().append(extension) : output;
    if (progress) std::fprintf(stderr, "\r\033[K[%zu/%zu] %s", i + 1, files.size(), file.c_str());
    const std::int32_t result = step(file, target);
    if (result != kOk) {
      if (progress) std::fputc('\n', stderr);
      // Once set to failure, status stays so; a later success does not reset it.
      status = reportFailure(result, file);
    }
  }
  if (progress) std::fputc('\n', stderr);
  return status;
}

}  // namespace svgfilter::tool

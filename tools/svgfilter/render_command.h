// svgfilter render FILE... -o OUT: each file through fltInfo and fltLoad
// with a bitmap; the rows stream into a PNG as the row callback gets them.
// With several files OUT is a folder that receives NAME.png for each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace svgfilter::tool {

struct RenderOptions {
  std::vector<std::string> files;
  std::string output;
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// Renders one file into a PNG; the library's result (or the PNG writer's).
std::int32_t renderFile(const std::string& file, const std::string& png, std::int32_t width, std::int32_t height);

int runRenderCommand(const RenderOptions& options);

}  // namespace svgfilter::tool

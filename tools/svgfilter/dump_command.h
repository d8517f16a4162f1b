// svgfilter dump FILE: loads the file into a drawing of the tool's own
// (fltLoad mode 1) and prints it as JSON (drawing_json.h).
#pragma once

#include <string>

namespace svgfilter::tool {

int runDumpCommand(const std::string& file);

}  // namespace svgfilter::tool

// svgfilter table FILE: the reading stage alone. Prints the document's
// element table as JSON: {"result": R, "elements": [...]}, one object per
// entry with its index, element name, type code, parent, rendered flag,
// child slots, retained children and id (when it has one).
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "svgread/load_context.h"

namespace svgfilter::tool {

nlohmann::ordered_json describeElementTable(const svgread::SvgLoadContext& context, std::int32_t result);

// Reads the file and prints its table on standard output; the exit status.
int runTableCommand(const std::string& file);

}  // namespace svgfilter::tool

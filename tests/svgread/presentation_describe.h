// Text forms of a whole presentation block, built from the block's field
// list so that no field can be left out.
#pragma once

#include <string>

#include "svgread/presentation.h"

namespace svgfilter::svgread::testing {

// Every field as "name=value", joined by "; ".
std::string describeBlock(const SvgPresentation& block);
// Only the fields that differ from a block of initPresentation.
std::string describeChanges(const SvgPresentation& block);

}  // namespace svgfilter::svgread::testing

#include "convert/element_conversions.h"

#include "convert/groups.h"

namespace svgfilter::convert {
namespace {

std::int32_t convertGroup(ConverterState& state, std::int32_t element) noexcept { return openGroup(state, element); }

constexpr ConversionTable kConversions = [] {
  ConversionTable rules{};
  rules[svgread::kGElement] = {convertGroup, false, false};
  return rules;
}();

}  // namespace

const ConversionTable& elementConversions() noexcept { return kConversions; }

}  // namespace svgfilter::convert

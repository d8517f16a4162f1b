// Names that some elements accept without reading them: neither checked for
// repetition nor stored. They lead their element's rule list, so that they
// win over every other rule (the "r" of g takes in requiredFeatures).
#pragma once

#include <array>

#include "svgread/attribute_rules.h"

namespace svgfilter::svgread::families {

template <typename R>
constexpr AttributeRule<R> skipPrefix(std::string_view prefix) {
  return {.name = prefix, .match = NameMatch::kPrefix, .repeat = Repeat::kUnchecked};
}

template <typename R>
constexpr AttributeRule<R> skipName(std::string_view name) {
  return {.name = name, .match = NameMatch::kExact, .repeat = Repeat::kUnchecked};
}

template <typename R>
inline constexpr std::array kSvgSkipped = {skipPrefix<R>("i:"), skipPrefix<R>("d1p1:"), skipPrefix<R>("title")};

// svg also skips the namespace declarations other than xmlns:xlink; this
// list follows kXlink in its rule list, which reads xmlns:xlink first.
template <typename R>
inline constexpr std::array kSvgOtherNamespaces = {skipPrefix<R>("xmlns:")};

template <typename R>
inline constexpr std::array kGroupSkipped = {
    skipPrefix<R>("i:"), skipPrefix<R>("adobe:"), skipPrefix<R>("a:"), skipPrefix<R>("onmouseup"),
    skipPrefix<R>("r"),  skipName<R>("keyfield"), skipName<R>("name")};

template <typename R>
inline constexpr std::array kDefsSkipped = {skipPrefix<R>("xmlns:")};

template <typename R>
inline constexpr std::array kSwitchSkipped = {skipPrefix<R>("i:")};

template <typename R>
inline constexpr std::array kPathSkipped = {skipPrefix<R>("i:"), skipPrefix<R>("font"), skipPrefix<R>("a:"),
                                            skipPrefix<R>("enable-background"), skipName<R>("title")};

// circle and line.
template <typename R>
inline constexpr std::array kCircleLineSkipped = {skipPrefix<R>("i:"), skipPrefix<R>("font")};

}  // namespace svgfilter::svgread::families

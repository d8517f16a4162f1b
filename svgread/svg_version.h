// The document version in force (the load context's svgVersion) and the
// rules that depend on it. Versions are compared as the doubles they were
// read into, so "1.10" counts as 1.1 and "1.1.0" (read as 1.1) too.
#pragma once

#include <cstdint>

namespace svgfilter::svgread {

inline constexpr double kSvgVersion1_0 = 1.0;
// The version of a load before any svg element sets one.
inline constexpr double kSvgVersion1_1 = 1.1;

constexpr bool isVersion1_0(double version) noexcept { return version == kSvgVersion1_0; }
constexpr bool isVersion1_1(double version) noexcept { return version == kSvgVersion1_1; }

// Whether an attribute rule or a presentation property is known in the
// version in force; outside it the name is unknown (-775).
enum class VersionGate : std::uint8_t {
  kAnyVersion,
  kOnlyVersion1_1,
};

constexpr bool versionAllows(VersionGate gate, double version) noexcept {
  return gate == VersionGate::kAnyVersion || isVersion1_1(version);
}

}  // namespace svgfilter::svgread

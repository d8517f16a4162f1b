// SvgElementType: the type codes of the elements the reader knows, with
// their names and the version in which each is known (element_types.def).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "svgread/svg_version.h"

namespace svgfilter::svgread {

enum SvgElementType : std::int32_t {
#define SVGFILTER_ELEMENT(code, enumerator, name, gate) enumerator = code,
#include "svgread/element_types.def"
#undef SVGFILTER_ELEMENT
};

struct SvgElementName {
  SvgElementType type;
  std::string_view name;
  VersionGate gate;
};

inline constexpr std::array kSvgElementNames = {
#define SVGFILTER_ELEMENT(code, enumerator, name, gate) SvgElementName{enumerator, name, VersionGate::gate},
#include "svgread/element_types.def"
#undef SVGFILTER_ELEMENT
};

inline constexpr std::int32_t kSvgElementTypeCount = static_cast<std::int32_t>(kSvgElementNames.size());

// The table is indexed by type code.
static_assert([] {
  for (std::size_t i = 0; i < kSvgElementNames.size(); ++i) {
    if (kSvgElementNames[i].type != static_cast<std::int32_t>(i)) return false;
  }
  return true;
}());

// The type of an element name in the version in force: the first exact
// match in code order whose gate the version passes; nothing otherwise.
constexpr std::optional<SvgElementType> findElementType(std::string_view name, double version) noexcept {
  for (const SvgElementName& entry : kSvgElementNames) {
    if (entry.name == name) {
      if (!versionAllows(entry.gate, version)) return std::nullopt;
      return entry.type;
    }
  }
  return std::nullopt;
}

constexpr std::string_view elementName(std::int32_t type) noexcept {
  return type >= 0 && type < kSvgElementTypeCount ? kSvgElementNames[static_cast<std::size_t>(type)].name
                                                  : std::string_view{};
}

}  // namespace svgfilter::svgread

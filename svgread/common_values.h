// The values of the common attribute families that need more than a value
// parser: the XLink block, the feature bits of requiredFeatures, the
// language list of systemLanguage and the version rules of the XLink
// keywords. The families themselves are in attribute_families.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/win32/byte_string.h"

namespace svgfilter::svgread {

// xmlns:xlink and the xlink: attributes other than xlink:href.
struct SvgXlink {
  using TriviallyRelocatable = void;

  std::int32_t type = 0;     // kXlinkTypeKeywords
  std::int32_t show = 0;     // kXlinkShowKeywords
  std::int32_t actuate = 0;  // kXlinkActuateKeywords
  ByteString role;
  ByteString title;
  ByteString xmlnsXlink;  // the value of xmlns:xlink
  ByteString arcrole;
};

// The features of requiredFeatures: entry i is bit 1 << i.
inline constexpr std::array<std::string_view, 11> kFeatureStrings = {
    "org.w3c.svg",           "org.w3c.svg.lang", "org.w3c.svg.static",     "org.w3c.svg.dynamic",
    "org.w3c.svg.animation", "org.w3c.svg.all",  "org.w3c.dom.svg",        "org.w3c.dom.svg.static",
    "org.w3c.dom.svg.dynamic", "org.w3c.dom.svg.animation", "org.w3c.dom.svg.all"};

// requiredFeatures: the text is cut at white space and each token, compared
// ignoring letter case, sets its feature's bit. kOk; kBadValue (bits
// unchanged) for a token that names no feature or one already named.
std::int32_t readFeatures(std::string_view text, std::uint32_t& bits) noexcept;

// systemLanguage: the text is cut at commas and the trimmed tokens are
// stored joined by single spaces ("en-US, fr" gives "en-US fr"); a text
// without a token leaves the list as it was. kOk; kBadValue for a token of
// white space only; kNoMemory. The list is unchanged on failure.
std::int32_t readLanguages(std::string_view text, ByteString& languages) noexcept;

// xlink:type; version 1.1 accepts only "simple". kOk or kBadValue.
std::int32_t readXlinkType(std::string_view text, double version, std::int32_t& type) noexcept;

// xlink:show; version 1.0 accepts only "embed", version 1.1 only "other".
// kOk or kBadValue.
std::int32_t readXlinkShow(std::string_view text, double version, std::int32_t& show) noexcept;

}  // namespace svgfilter::svgread

// The fixed parts of every saved document: the XML declaration, the document
// type declaration of SVG 1.0, the banner comment, the root's namespace
// declarations and the six hatch patterns that hatched fills refer to.
#pragma once

#include <array>
#include <string_view>

namespace svgfilter::svgwrite {

inline constexpr std::string_view kXmlDeclaration = "<?xml version=\"1.0\" standalone=\"no\"?>\r\n";

// The public and system identifiers of the SVG 1.0 DTD (SVG 1.0, 1.3).
inline constexpr std::string_view kDocumentType =
    "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.0//EN\" "
    "\"http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd\"> \r\n";

// Written after the root's version, so that namespace-aware readers find the
// elements and the xlink:href of images.
inline constexpr std::string_view kRootNamespaces =
    "xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" ";

// The banner: 22 lines of exactly 120 characters, a frame of equals signs
// around 13 lines of text and 7 blank ones.
inline constexpr int kBannerLineCount = 22;
inline constexpr int kBannerLineWidth = 120;
// The comment's text: a line end, the 22 lines joined by line ends, a line end.
std::string_view bannerText() noexcept;

// The hatch patterns, in the order of the defs block.
extern const std::array<std::string_view, 6> kHatchPatterns;

}  // namespace svgfilter::svgwrite

/*
 * Builds the banner text at compile time and holds the hatch patterns as ready markup. bodyFits
 * checks the body lines, buildBanner lays them out through a BannerBuilder, and bannerText hands
 * out a view of the finished constant, so saving a document computes nothing here. Sizes derive
 * from the line count and width in the header. Banner and patterns carry their own CR LF line
 * ends.
 */
#include "svgwrite/document_frame.h"

#include <cstddef>

namespace svgfilter::svgwrite {
namespace {

// The 20 lines between the two rows of equals signs; empty ones are blank.
// Each text is centred between "== " and " ==" and must not hold "--",
// which would end the comment.
constexpr std::array<std::string_view, kBannerLineCount - 2> kBannerBody = {
    "",
    "svgfilter: the SVG file-format filter",
    "",
    "This document was saved by the SVG writer of svgfilter from a vector drawing.",
    "Every object of the drawing became one SVG 1.0 element with presentation attributes:",
    "its pen became the stroke, its brush the fill and its font the font attributes.",
    "",
    "Coordinates are scaled so that the larger side of the drawing spans at most 870 units,",
    "and the y axis is turned over so that the top of the drawing lies at y = 0.",
    "Hatched fills refer to the six black patterns of the defs block that follows.",
    "Raster images are embedded as Base64 PNG data, or saved as PNG files",
    "in a folder that carries the name of this document.",
    "",
    "Lines end in CR LF; each level of nesting is indented by one tab.",
    "",
    "svgfilter is a C++20 library and command-line tool that reads, renders and writes SVG.",
    "This comment may be removed without changing the drawing.",
    "",
    "End of the banner.",
    "",
};

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kFrameStart = "== ";
constexpr std::string_view kFrameEnd = " ==";
// 120 less three characters on either side leaves 114 for text and padding.
constexpr std::size_t kTextWidth = kBannerLineWidth - kFrameStart.size() - kFrameEnd.size();

// A line end, 22 rows of 120, 21 line ends between them and a last line end: 2 + 2640 + 42 + 2 =
// 2686 characters. This must equal what buildBanner writes, since a shortfall would leave zero
// bytes at the end.
constexpr std::size_t kBannerSize =
    kLineEnd.size() + kBannerLineCount * kBannerLineWidth + (kBannerLineCount - 1) * kLineEnd.size() + kLineEnd.size();

// Appends to a fixed array at a running length. It has no bounds check of its own; as the banner
// is evaluated at compile time, a write past the array stops the build.
class BannerBuilder {
 public:
  constexpr void put(std::string_view text) {
    for (char c : text) banner[length++] = c;
  }
  constexpr void repeat(char c, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) banner[length++] = c;
  }
  std::array<char, kBannerSize> banner{};
  std::size_t length = 0;
};

constexpr std::array<char, kBannerSize> buildBanner() {
  BannerBuilder out;
  out.put(kLineEnd);
  out.repeat('=', kBannerLineWidth);
  for (std::string_view text : kBannerBody) {
    // An odd remainder puts the extra space on the right: a text of 37 characters gets 38 before
    // and 39 after, one of 18 gets 48 on both sides.
    const std::size_t before = (kTextWidth - text.size()) / 2;
    out.put(kLineEnd);
    out.put(kFrameStart);
    out.repeat(' ', before);
    out.put(text);
    out.repeat(' ', kTextWidth - before - text.size());
    out.put(kFrameEnd);
  }
  out.put(kLineEnd);
  out.repeat('=', kBannerLineWidth);
  out.put(kLineEnd);
  return out.banner;
}

// Guards the arithmetic of buildBanner, where a text longer than kTextWidth would make the
// unsigned subtraction wrap.
constexpr bool bodyFits() {
  std::size_t textLines = 0;
  for (std::string_view text : kBannerBody) {
    if (text.size() > kTextWidth || text.find("--") != std::string_view::npos) return false;
    if (!text.empty()) ++textLines;
  }
  // std::array fills entries left out of its list with empty views, so a dropped text line would
  // still compile; the count notices it.
  return textLines == 13;
}
static_assert(bodyFits(), "13 banner lines of text, each inside the frame and free of \"--\"");

constexpr std::array<char, kBannerSize> kBanner = buildBanner();

}  // namespace

// The length is passed explicitly because the array has no terminating zero. The view stays valid
// for the whole run, as kBanner has static storage.
std::string_view bannerText() noexcept { return {kBanner.data(), kBanner.size()}; }

// Each pattern is a 10 x 10 tile in user space with black lines one unit wide.
const std::array<std::string_view, 6> kHatchPatterns = {
    "\t<pattern id=\"brushDiagForward\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" "
    "viewBox=\"0 0 10 10\" >\r\n"
    "\t\t<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"10\" stroke=\"#000000\" stroke-width=\"1\" />\r\n"
    "\t</pattern>\r\n",
    "\t<pattern id=\"brushDiagBack\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" "
    "viewBox=\"0 0 10 10\" >\r\n"
    "\t\t<line x1=\"10\" y1=\"0\" x2=\"0\" y2=\"10\" stroke=\"#000000\" stroke-width=\"1\" />\r\n"
    "\t</pattern>\r\n",
    "\t<pattern id=\"brushHorz\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" "
    "viewBox=\"0 0 10 10\" >\r\n"
    "\t\t<line x1=\"0\" y1=\"10\" x2=\"10\" y2=\"10\" stroke=\"#000000\" stroke-width=\"1\" />\r\n"
    "\t</pattern>\r\n",
    "\t<pattern id=\"brushVert\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" "
    "viewBox=\"0 0 10 10\" >\r\n"
    "\t\t<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"10\" stroke=\"#000000\" stroke-width=\"1\" />\r\n"
    "\t</pattern>\r\n",
    "\t<pattern id=\"brushCross\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" "
    "viewBox=\"0 0 10 10\" >\r\n"
    "\t\t<line x1=\"0\" y1=\"5\" x2=\"10\" y2=\"5\" stroke=\"#000000\" stroke-width=\"1\" />\r\n"
    "\t\t<line x1=\"5\" y1=\"0\" x2=\"5\" y2=\"10\" stroke=\"#000000\" stroke-width=\"1\" />\r\n"
    "\t</pattern>\r\n",
    "\t<pattern id=\"brushDiagCross\" patternUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" width=\"10\" height=\"10\" "
    "viewBox=\"0 0 10 10\" >\r\n"
    "\t\t<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"10\" stroke=\"#000000\" stroke-width=\"1\" />\r\n"
    "\t\t<line x1=\"10\" y1=\"0\" x2=\"0\" y2=\"10\" stroke=\"#000000\" stroke-width=\"1\" />\r\n"
    "\t</pattern>\r\n",
};

}  // namespace svgfilter::svgwrite

/*
 * Reads image elements, with a rule of its own for xlink:href, which fills either imageData and
 * dataLength or href. The rules work on an ImageReading, which adds marks to the record so that
 * readElementWithRequired can tell which required attributes were seen.
 */
#include "svgread/image_element.h"

#include <array>

#include "svgread/attribute_families.h"
#include "svgread/base64.h"
#include "svgread/required_attributes.h"
#include "svgread/length.h"
#include "svgread/presentation_groups.h"
#include "svgread/text_scan.h"
#include "svgread/text_values.h"
#include "svgread/viewport_values.h"

namespace svgfilter::svgread {

namespace {

using namespace families;
using Image = SvgImageRecord;
using ImageReading = RequiredReading<Image>;

// The separators of a data text: "data:image/png;base64,iVBOR...".
constexpr std::string_view kDataSeparators = ",;";
constexpr std::string_view kBase64Marker = "base64";

// The marks are separate bits that combine to 7; with width and height but no href, marks is 6.
constexpr std::uint32_t kHrefMark = 1;
constexpr std::uint32_t kWidthMark = 2;
constexpr std::uint32_t kHeightMark = 4;

std::int32_t readHref(SvgLoadContext&, ImageReading& image, std::string_view text) noexcept {
  // Set before parsing, so the mark records that the attribute is present; a bad value is reported
  // through the result instead.
  image.marks |= kHrefMark;
  return readImageHref(text, image);
}

// xlink:href is the element's own rule here, after the XLink family
// without it.
constexpr auto kImageRules = concatRules(
    kCore<ImageReading>, kConditional<ImageReading>, kExternalResources<ImageReading>, kXlink<ImageReading>,
    kClassAndStyle<ImageReading>, kTransform<ImageReading>,
    std::array{fieldRule<&Image::x, parseLength, ImageReading>("x"),
               fieldRule<&Image::y, parseLength, ImageReading>("y"),
               requiredFieldRule<Image, kWidthMark, &Image::width, parseLength>("width"),
               requiredFieldRule<Image, kHeightMark, &Image::height, parseLength>("height"),
               fieldRule<&Image::preserveAspectRatio, parseAspectRatio, ImageReading>("preserveAspectRatio"),
               AttributeRule<ImageReading>{
                   .name = "xlink:href", .match = NameMatch::kLocalNameIgnoringCase, .read = readHref}},
    kGraphicalEvents<ImageReading>, kColour<ImageReading>, kGraphics<ImageReading>, kViewport<ImageReading>,
    kColorProfile<ImageReading>);

}  // namespace

// "data:image/png;base64,iVBOR" splits into "data:image/png", "base64" and "iVBOR", and the last
// is decoded. The first part is never compared with the marker, so "base64,iVBOR" stores "base64"
// in href.
std::int32_t readImageHref(std::string_view text, SvgImageRecord& image) noexcept {
  TokenCursor parts(text, kDataSeparators);
  std::string_view first;
  if (!parts.next(first)) return copyHref(first, StripHash::kNo, image.href);
  // The comparison is exact, so "BASE64" is passed over and the text ends up as an href.
  for (std::string_view part; parts.next(part);) {
    if (part != kBase64Marker) continue;
    // Data that ends at the marker holds no bytes.
    std::string_view data;
    parts.next(data);
    const std::int32_t result = decodeBase64(data, image.imageData);
    // dataLength follows a successful decode, so it matches the bytes held in imageData.
    if (result == kOk) image.dataLength = image.imageData.count();
    return result;
  }
  // No marker was found, so what follows the first separator is dropped: "a;b.png" stores "a".
  return copyHref(first, StripHash::kNo, image.href);
}

std::int32_t readImage(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElementWithRequired<Image, kImageElement, kImageRules, kHrefMark | kWidthMark | kHeightMark>(context,
                                                                                                  element);
}

}  // namespace svgfilter::svgread

/*
 * Reads the SVG font elements by giving readElement a record type, a type code and a constexpr
 * rule table for the element. The tables join shared attribute families with rules that name,
 * through member pointers, the fields they fill, so a table and its record must change together.
 * hkern and vkern share a record and a table, as do font-face-uri and definition-src, and their
 * type codes keep them apart. font-face also depends on setDefaults, which must run before its
 * attributes are read. The records of font, glyph and missing-glyph hold a presentation block,
 * which startElement sets up.
 */
#include "svgread/font_elements.h"

#include <array>

#include "svgfilter/result_codes.h"
#include "svgread/attribute_families.h"
#include "svgread/element_reading.h"
#include "svgread/length.h"
#include "svgread/own_attribute_rules.h"
#include "svgread/presentation_groups.h"
#include "svgread/skipped_names.h"

namespace svgfilter::svgread {

// Sets the two defaults that are texts, whose assignment can fail and so needs a result code that
// a member initialiser could not return. Run after the attributes, it would overwrite a panose-1
// or unicode-range that the document gave.
std::int32_t setDefaults(SvgFontFaceRecord& record) noexcept {
  // The test stops at the first failure, so after kNoMemory the record may hold panose1 without
  // unicodeRange.
  if (record.panose1.assign(kDefaultPanose1) != kOk || record.unicodeRange.assign(kDefaultUnicodeRange) != kOk) {
    return kNoMemory;
  }
  return kOk;
}

namespace {

using NameMatch::kIgnoringCase;

// The metrics that glyph and missing-glyph share.
template <typename R>
constexpr std::array kGlyphMetricRules = {
    ownNumberRule<&R::horizAdvX>("horiz-adv-x"),
    ownNumberRule<&R::vertOriginX>("vert-origin-x"),
    ownNumberRule<&R::vertOriginY>("vert-origin-y"),
    ownNumberRule<&R::vertAdvY>("vert-adv-y"),
};

// The metrics of font, whose names match in any letter case; the names
// beginning with fullFontName, fontVariant or fontWeight are skipped.
using Font = SvgFontRecord;
// The six metrics ask for kIgnoringCase, so HORIZ-ADV-X is read on font, while the glyph metrics
// leave the match mode to the rule's default. An absent metric keeps the record's initial value:
// 1.0 for horizAdvX, 0.0 for the other five.
constexpr auto kFontRules =
    concatRules(std::array{families::skipPrefix<Font>("fullFontName"), families::skipPrefix<Font>("fontVariant"),
                           families::skipPrefix<Font>("fontWeight")},
                families::kBase<Font>, families::kExternalResources<Font>, families::kClassAndStyle<Font>,
                std::array{
                    ownNumberRule<&Font::horizOriginX>("horiz-origin-x", kIgnoringCase),
                    ownNumberRule<&Font::horizOriginY>("horiz-origin-y", kIgnoringCase),
                    ownNumberRule<&Font::horizAdvX>("horiz-adv-x", kIgnoringCase),
                    ownNumberRule<&Font::vertAdvY>("vert-adv-y", kIgnoringCase),
                    ownNumberRule<&Font::vertOriginX>("vert-origin-x", kIgnoringCase),
                    ownNumberRule<&Font::vertOriginY>("vert-origin-y", kIgnoringCase),
                },
                families::kAllPresentation<Font>);

using Glyph = SvgGlyphRecord;
// unicode is a text rule and is trimmed at its ends, so spaces inside it survive; glyph-name and
// lang are word lists, where several spaces between two words become one. The keyword rules store
// list positions: terminal gives 2, and an absent arabic-form leaves 0, the same as initial.
constexpr auto kGlyphRules =
    concatRules(families::kBase<Glyph>, families::kClassAndStyle<Glyph>,
                std::array{
                    ownTextRule<&Glyph::unicode>("unicode"),
                    ownWordListRule<&Glyph::glyphName>("glyph-name"),
                    ownRule<&Glyph::d, parsePathData>("d"),
                    ownKeywordRule<&Glyph::orientation, kGlyphOrientationKeywords>("orientation"),
                    ownKeywordRule<&Glyph::arabicForm, kArabicFormKeywords>("arabic-form"),
                    ownWordListRule<&Glyph::lang>("lang"),
                },
                kGlyphMetricRules<Glyph>, families::kAllPresentation<Glyph>);

using MissingGlyph = SvgMissingGlyphRecord;
// kGlyphMetricRules takes its member pointers from the record type it is given, so this record and
// SvgGlyphRecord must both keep the four metric fields under the same names, or the table does not
// compile.
constexpr auto kMissingGlyphRules =
    concatRules(families::kBase<MissingGlyph>, families::kClassAndStyle<MissingGlyph>,
                std::array{ownRule<&MissingGlyph::d, parsePathData>("d")}, kGlyphMetricRules<MissingGlyph>,
                families::kAllPresentation<MissingGlyph>);

using Kern = SvgKernRecord;
// An absent k leaves 0.0, which cannot be told from a written 0.
constexpr auto kKernRules = concatRules(families::kBase<Kern>, std::array{
                                                                   ownWordListRule<&Kern::u1>("u1"),
                                                                   ownWordListRule<&Kern::g1>("g1"),
                                                                   ownWordListRule<&Kern::u2>("u2"),
                                                                   ownWordListRule<&Kern::g2>("g2"),
                                                                   ownNumberRule<&Kern::k>("k"),
                                                               });

// The keywords of font-face read as the presentation properties of the
// same names read theirs, into the record.
using FontFace = SvgFontFaceRecord;
// SvgFontFaceRecord has no presentation member, so font-family, font-style and the like need rules
// of their own here and are not inherited from the parent entry. The number rules come from the
// same .def list as the record's number fields, so a new entry there adds the field, its initial
// value and its rule together. Without a font-size attribute the record keeps kTwelveUserUnits.
constexpr auto kFontFaceRules =
    concatRules(families::kBase<FontFace>,
                std::array{
                    ownTextRule<&FontFace::fontFamily>("font-family"),
                    ownKeywordRule<&FontFace::fontStyle, kFontStyleKeywords>("font-style"),
                    ownKeywordRule<&FontFace::fontVariant, kFontVariantKeywords>("font-variant"),
                    ownKeywordRule<&FontFace::fontWeight, kFontWeightKeywords>("font-weight"),
                    ownKeywordRule<&FontFace::fontStretch, kFontStretchKeywords>("font-stretch"),
                    ownRule<&FontFace::fontSize, parseLength>("font-size"),
                    ownWordListRule<&FontFace::unicodeRange>("unicode-range"),
                    ownWordListRule<&FontFace::panose1>("panose-1"),
                    ownTextRule<&FontFace::widths>("widths"),
                    ownTextRule<&FontFace::bbox>("bbox"),
                },
                std::array{
#define SVGFILTER_FONT_FACE_NUMBER(field, name, initial) ownNumberRule<&FontFace::field>(name),
#include "svgread/font_face_numbers.def"
#undef SVGFILTER_FONT_FACE_NUMBER
                });

// One family is enough here, so it is used as the table directly, without concatRules.
constexpr auto kFontFaceSrcRules = families::kBase<SvgXmlBaseRecord>;

using FontFaceUri = SvgFontFaceUriRecord;
// This family also stores the link text in href, unlike the plain kXlink family that image
// combines with its own href rule.
constexpr auto kFontFaceUriRules = concatRules(families::kBase<FontFaceUri>, families::kXlinkWithHref<FontFaceUri>);

using FontFaceFormat = SvgFontFaceFormatRecord;
// The format name is kept as trimmed text and not matched against a keyword list, so an unknown
// format is stored like a known one.
constexpr auto kFontFaceFormatRules =
    concatRules(families::kBase<FontFaceFormat>, std::array{ownTextRule<&FontFaceFormat::string>("string")});

using FontFaceName = SvgFontFaceNameRecord;
constexpr auto kFontFaceNameRules =
    concatRules(families::kBase<FontFaceName>, std::array{ownTextRule<&FontFaceName::name>("name")});

}  // namespace

std::int32_t readFont(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgFontRecord, kFontElement, kFontRules>(context, element);
}

std::int32_t readGlyph(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgGlyphRecord, kGlyphElement, kGlyphRules>(context, element);
}

std::int32_t readMissingGlyph(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgMissingGlyphRecord, kMissingGlyphElement, kMissingGlyphRules>(context, element);
}

std::int32_t readHkern(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgKernRecord, kHkernElement, kKernRules>(context, element);
}

// The entry's type is the sole trace of the kerning direction, since the record and the rules are
// those of hkern.
std::int32_t readVkern(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgKernRecord, kVkernElement, kKernRules>(context, element);
}

std::int32_t readFontFace(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgFontFaceRecord, kFontFaceElement, kFontFaceRules>(context, element);
}

std::int32_t readFontFaceSrc(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgXmlBaseRecord, kFontFaceSrcElement, kFontFaceSrcRules>(context, element);
}

std::int32_t readFontFaceUri(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgFontFaceUriRecord, kFontFaceUriElement, kFontFaceUriRules>(context, element);
}

std::int32_t readFontFaceFormat(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgFontFaceFormatRecord, kFontFaceFormatElement, kFontFaceFormatRules>(context, element);
}

std::int32_t readFontFaceName(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgFontFaceNameRecord, kFontFaceNameElement, kFontFaceNameRules>(context, element);
}

// The record type equals that of font-face-uri, so code that looks at a stored entry must go by
// kDefinitionSrcElement to tell the two apart.
std::int32_t readDefinitionSrc(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgFontFaceUriRecord, kDefinitionSrcElement, kFontFaceUriRules>(context, element);
}

}  // namespace svgfilter::svgread

/*
 * Reads the text elements by pairing each record type with a rule table built at compile time and
 * handing both to readElement. The tables are joined from shared attribute families, small
 * templates for the lists and names that several elements have in common, and rules written out
 * for one element. Records with position or number lists also need a setDefaults overload, which
 * has to run before the attributes so that a list not given keeps its default entry and a given
 * one replaces it.
 */
#include "svgread/text_elements.h"

#include <array>

#include "svgfilter/result_codes.h"
#include "svgread/attribute_families.h"
#include "svgread/element_reading.h"
#include "svgread/length.h"
#include "svgread/own_attribute_rules.h"
#include "svgread/presentation_groups.h"

namespace svgfilter::svgread {

namespace {

// dx, dy and rotate before reading: one entry of 0 each.
template <typename Record>
std::int32_t setShiftDefaults(Record& record) noexcept {
  // The chain stops at the first list that cannot be stored, leaving the later ones without their
  // entry, so a record is usable only after kOk. A failure of any of the three is reported as
  // kNoMemory.
  if (setSingleEntry(record.dx, kUserUnitsZero) != kOk || setSingleEntry(record.dy, kUserUnitsZero) != kOk ||
      setSingleEntry(record.rotate, 0.0) != kOk) {
    return kNoMemory;
  }
  return kOk;
}

// x and y also start as one entry each, a cleared length.
template <typename Record>
std::int32_t setPositionDefaults(Record& record) noexcept {
  // The cleared length is 0 in, not the 0 user units that dx and dy start from, so the two
  // defaults are not interchangeable.
  if (setSingleEntry(record.x, SvgLength{}) != kOk || setSingleEntry(record.y, SvgLength{}) != kOk) return kNoMemory;
  return setShiftDefaults(record);
}

}  // namespace

// The x and y of text are single lengths set by their member initialisers, so only dx, dy and
// rotate need filling here. The three records below hold x and y as lists too and take the longer
// path.
std::int32_t setDefaults(SvgTextRecord& record) noexcept { return setShiftDefaults(record); }
std::int32_t setDefaults(SvgTspanRecord& record) noexcept { return setPositionDefaults(record); }
std::int32_t setDefaults(SvgTrefRecord& record) noexcept { return setPositionDefaults(record); }
std::int32_t setDefaults(SvgAltGlyphRecord& record) noexcept { return setPositionDefaults(record); }

namespace {

using NameMatch::kIgnoringCase;

// x of tspan and altGlyph: an empty value gives an empty list.
template <typename R>
constexpr std::array kXPassingEmpty = {fieldRule<&R::x, parsePositionList, R>("x")};

// x of tref uses the same kind of rule as y, dx, dy and rotate, so an empty value is not taken as
// an empty list here, unlike in kXPassingEmpty.
template <typename R>
constexpr std::array kXRejectingEmpty = {ownRule<&R::x, parsePositionList, R>("x")};

// The other lists of tspan, tref and altGlyph.
template <typename R>
constexpr std::array kListRules = {
    ownRule<&R::y, parsePositionList, R>("y"),
    ownRule<&R::dx, parsePositionList, R>("dx"),
    ownRule<&R::dy, parsePositionList, R>("dy"),
    ownRule<&R::rotate, parseNumberList, R>("rotate"),
};

// For tspan, tref and textPath. altGlyph has neither field, so its table cannot use this template.
// text writes the same two rules out itself because its lengthAdjust is matched with
// kIgnoringCase, which is not passed here.
template <typename R>
constexpr std::array kTextLengthRules = {
    ownRule<&R::textLength, parseLength, R>("textLength"),
    ownKeywordRule<&R::lengthAdjust, kLengthAdjustKeywords, R>("lengthAdjust"),
};

// Shared by altGlyph and glyphRef, whose records both have these two text fields.
template <typename R>
constexpr std::array kGlyphNameRules = {
    ownTextRule<&R::glyphRef>("glyphRef"),
    ownTextRule<&R::format>("format"),
};

// The presentation attributes of every group; for text they include the
// enable-background (value not read) and writing-mode that it names on
// their own.
using Text = SvgTextRecord;
// Here x and y are read with parseLength into one length each, while the same names on tspan, tref
// and altGlyph are lists. dx, dy and rotate are known only in version 1.1: in a 1.0 document they
// count as unknown names. The shared kListRules carry no such gate, so they cannot replace the
// rules written out here. Among these tables this is the only one with the transform family, as no
// other record has a transform field.
constexpr auto kTextRules =
    concatRules(families::kCore<Text>, families::kConditional<Text>, families::kExternalResources<Text>,
                families::kClassAndStyle<Text>, families::kTransform<Text>,
                std::array{
                    ownRule<&Text::x, parseLength>("x"),
                    ownRule<&Text::y, parseLength>("y"),
                    onlyInVersion1_1(ownRule<&Text::dx, parsePositionList>("dx")),
                    onlyInVersion1_1(ownRule<&Text::dy, parsePositionList>("dy")),
                    onlyInVersion1_1(ownRule<&Text::rotate, parseNumberList>("rotate")),
                    ownRule<&Text::textLength, parseLength>("textLength"),
                    ownKeywordRule<&Text::lengthAdjust, kLengthAdjustKeywords>("lengthAdjust", kIgnoringCase),
                },
                families::kGraphicalEvents<Text>, families::kAllPresentation<Text>);

using Tspan = SvgTspanRecord;
// An empty x is accepted here, but y, dx, dy and rotate come from kListRules and do not share that
// leniency.
constexpr auto kTspanRules =
    concatRules(families::kCore<Tspan>, families::kConditional<Tspan>, families::kExternalResources<Tspan>,
                families::kClassAndStyle<Tspan>, kXPassingEmpty<Tspan>, kListRules<Tspan>, kTextLengthRules<Tspan>,
                families::kGraphicalEvents<Tspan>, families::kAllPresentation<Tspan>);

using Tref = SvgTrefRecord;
// The record has no text field: href is what leads to the content, hence the xlink family with
// href, which text and tspan lack.
constexpr auto kTrefRules = concatRules(
    families::kCore<Tref>, families::kXlinkWithHref<Tref>, families::kConditional<Tref>,
    families::kExternalResources<Tref>, families::kClassAndStyle<Tref>, kXRejectingEmpty<Tref>, kListRules<Tref>,
    kTextLengthRules<Tref>, families::kGraphicalEvents<Tref>, families::kAllPresentation<Tref>);

using TextPath = SvgTextPathRecord;
// method and spacing ignore case, whereas lengthAdjust from the shared template does not ask for
// it. The record holds no lists, so it has no setDefaults overload.
constexpr auto kTextPathRules =
    concatRules(families::kCore<TextPath>, families::kXlinkWithHref<TextPath>, families::kConditional<TextPath>,
                families::kExternalResources<TextPath>, families::kClassAndStyle<TextPath>,
                std::array{ownRule<&TextPath::startOffset, parseLength>("startOffset")}, kTextLengthRules<TextPath>,
                std::array{
                    ownKeywordRule<&TextPath::method, kTextPathMethodKeywords>("method", kIgnoringCase),
                    ownKeywordRule<&TextPath::spacing, kTextPathSpacingKeywords>("spacing", kIgnoringCase),
                },
                families::kGraphicalEvents<TextPath>, families::kAllPresentation<TextPath>);

using AltGlyph = SvgAltGlyphRecord;
// Combines the glyph names with the position lists of tspan, including its acceptance of an empty
// x, but leaves out kTextLengthRules.
constexpr auto kAltGlyphRules =
    concatRules(families::kCore<AltGlyph>, families::kXlinkWithHref<AltGlyph>, kGlyphNameRules<AltGlyph>,
                families::kConditional<AltGlyph>, families::kExternalResources<AltGlyph>,
                families::kClassAndStyle<AltGlyph>, kXPassingEmpty<AltGlyph>, kListRules<AltGlyph>,
                families::kGraphicalEvents<AltGlyph>, families::kAllPresentation<AltGlyph>);

// Serves both altGlyphDef and altGlyphItem, which store nothing beyond xml:base.
constexpr auto kXmlBaseRules = families::kBase<SvgXmlBaseRecord>;

using GlyphRef = SvgGlyphRefRecord;
// x and y are plain numbers stored as doubles, while dx and dy are lengths that keep their unit.
// Of the presentation attributes only the font family is listed, and there are no conditional or
// event attributes.
constexpr auto kGlyphRefRules = concatRules(families::kBase<GlyphRef>, families::kXlinkWithHref<GlyphRef>,
                                            families::kClassAndStyle<GlyphRef>, kGlyphNameRules<GlyphRef>,
                                            std::array{
                                                ownNumberRule<&GlyphRef::x>("x"),
                                                ownNumberRule<&GlyphRef::y>("y"),
                                                ownRule<&GlyphRef::dx, parseLength>("dx"),
                                                ownRule<&GlyphRef::dy, parseLength>("dy"),
                                            },
                                            families::kFont<GlyphRef>);

}  // namespace

// In this and the readers below, the record type must be the one the rule table was built for,
// since the rules name members of that record. The element constant has to be changed together
// with them when a reader is copied.
std::int32_t readText(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgTextRecord, kTextElement, kTextRules>(context, element);
}

std::int32_t readTspan(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgTspanRecord, kTspanElement, kTspanRules>(context, element);
}

std::int32_t readTref(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgTrefRecord, kTrefElement, kTrefRules>(context, element);
}

std::int32_t readTextPath(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgTextPathRecord, kTextPathElement, kTextPathRules>(context, element);
}

std::int32_t readAltGlyph(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgAltGlyphRecord, kAltGlyphElement, kAltGlyphRules>(context, element);
}

// Differs from readAltGlyphItem only in the element constant, which is all that tells the two
// kinds apart, as they share record type and rules.
std::int32_t readAltGlyphDef(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgXmlBaseRecord, kAltGlyphDefElement, kXmlBaseRules>(context, element);
}

std::int32_t readAltGlyphItem(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgXmlBaseRecord, kAltGlyphItemElement, kXmlBaseRules>(context, element);
}

std::int32_t readGlyphRef(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgGlyphRefRecord, kGlyphRefElement, kGlyphRefRules>(context, element);
}

}  // namespace svgfilter::svgread

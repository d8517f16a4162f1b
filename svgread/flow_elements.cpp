/*
 * Ties the flow elements to the shared reader: the attribute rules are joined into constexpr
 * tables, and the read functions pass a table, a record type and a type code to readElement. p,
 * span and region share one record and one table, so the type code alone tells them apart. No
 * state is kept here.
 */
#include "svgread/flow_elements.h"

#include <array>

#include "svgread/attribute_families.h"
#include "svgread/element_reading.h"
#include "svgread/own_attribute_rules.h"
#include "svgread/presentation_groups.h"

namespace svgfilter::svgread {

namespace {

using Div = SvgDivRecord;
// transform is stored as a position in kDivTransformKeywords, so exact gives 1 and an absent
// attribute leaves 0, the same as auto.
constexpr auto kDivRules =
    concatRules(families::kCore<Div>, families::kConditional<Div>, families::kClassAndStyle<Div>,
                std::array{ownKeywordRule<&Div::transformKeyword, kDivTransformKeywords>("transform")},
                families::kGraphicalEvents<Div>, families::kAllPresentation<Div>);

using Flow = SvgFlowRecord;
constexpr auto kFlowRules =
    concatRules(families::kCore<Flow>, families::kConditional<Flow>, families::kClassAndStyle<Flow>,
                families::kGraphicalEvents<Flow>, families::kAllPresentation<Flow>);

using Br = SvgBrRecord;
// SvgBrRecord has no presentation member, so startElement sets up no block for it and the table
// must leave the presentation rules out.
constexpr auto kBrRules = concatRules(families::kBase<Br>, families::kConditional<Br>);

}  // namespace

std::int32_t readDiv(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgDivRecord, kDivElement, kDivRules>(context, element);
}

std::int32_t readP(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgFlowRecord, kPElement, kFlowRules>(context, element);
}

std::int32_t readSpan(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgFlowRecord, kSpanElement, kFlowRules>(context, element);
}

std::int32_t readRegion(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgFlowRecord, kRegionElement, kFlowRules>(context, element);
}

std::int32_t readBr(SvgLoadContext& context, const XmlReader::Element& element) noexcept {
  return readElement<SvgBrRecord, kBrElement, kBrRules>(context, element);
}

}  // namespace svgfilter::svgread

// The records and readers of the SVG 1.2 flow elements div, p, span, region
// and br, known only in documents of version 1.1 (elsewhere the dispatch
// skips them with their subtrees). Nothing later draws them; they are read
// so that their attributes are checked and their ids and classes registered.
#pragma once

#include <cstdint>

#include "platform/win32/byte_string.h"
#include "svgread/keywords.h"
#include "svgread/load_context.h"
#include "svgread/presentation.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// The transform attribute of div; default 0 (auto).
inline constexpr Keywords<2> kDivTransformKeywords = {"auto", "exact"};

// div. Its transform attribute is a keyword, not a transform list, and is
// stored under its own name so that nothing takes it for one.
struct SvgDivRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t xmlLang = 0;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  std::int32_t transformKeyword = 0;  // kDivTransformKeywords
  SvgPresentation presentation;
  ByteString xmlBase;
};

// p, span and region.
struct SvgFlowRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t xmlLang = 0;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgPresentation presentation;
  ByteString xmlBase;
};

// br.
struct SvgBrRecord {
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  ByteString xmlBase;
};

// The readers, by the element reader contract.
std::int32_t readDiv(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readP(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readSpan(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readRegion(SvgLoadContext& context, const XmlReader::Element& element) noexcept;
std::int32_t readBr(SvgLoadContext& context, const XmlReader::Element& element) noexcept;

}  // namespace svgfilter::svgread

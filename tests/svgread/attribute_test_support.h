// A record with every common field, and a helper that reads the root element
// of a small document with a rule list, as an element reader would.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "svgread/attribute_rules.h"
#include "svgread/common_values.h"
#include "svgread/load_context.h"
#include "svgread/presentation.h"
#include "svgread/values.h"
#include "xml/document.h"
#include "xml/parser.h"

namespace svgfilter::svgread::testing {

struct CommonRecord {
  std::int32_t xmlSpace = 0;
  std::int32_t xmlLang = 0;
  ByteString xmlBase;
  std::int32_t externalResourcesRequired = 0;
  std::uint32_t requiredFeatures = 0;
  ByteString systemLanguage;
  SvgTransformList transform;
  SvgPresentation presentation;
  SvgXlink xlink;
  ByteString href;
};

// A parsed document that stays alive with the context that points to it.
struct LoadedDocument {
  std::unique_ptr<XmlReader::Document> document;
  SvgLoadContext context;

  explicit LoadedDocument(std::string_view xml) : document(XmlReader::Parse(xml.data(), xml.size())) {
    context.document = document.get();
  }
  const XmlReader::Element& root() const { return *document->root(); }
};

// Reads the root element of `xml` into a record with `rules`.
template <typename Record, std::size_t Count>
std::int32_t readRoot(LoadedDocument& loaded, Record& record, const std::array<AttributeRule<Record>, Count>& rules) {
  return readAttributes(loaded.root(), loaded.context, record, rules);
}

}  // namespace svgfilter::svgread::testing

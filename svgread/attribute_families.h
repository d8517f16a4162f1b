// The common attribute families that element rule lists are built from.
// Each family is a list of rules for a record type; the record provides the
// fields a family stores into, by these names:
//   kBase                 xmlBase (ByteString)
//   kCore, kRootCore      xmlBase, xmlLang and xmlSpace (std::int32_t indexes)
//   kConditional          requiredFeatures (std::uint32_t bits), systemLanguage (ByteString)
//   kExternalResources    externalResourcesRequired (std::int32_t, 0 or 1)
//   kXlink                xlink (SvgXlink)
//   kXlinkWithHref        xlink and href (ByteString, without a leading '#')
//   kClassAndStyle        presentation (SvgPresentation)
//   kTransform            transform (SvgTransformList)
// The id, the classes and the events store nothing in the record.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "svgread/attribute_rules.h"
#include "svgread/common_values.h"
#include "svgread/id_and_class_tables.h"
#include "svgread/keywords.h"
#include "svgread/style_attribute.h"
#include "svgread/text_values.h"
#include "svgread/transform.h"

namespace svgfilter::svgread {

// The readers of the families that need more than readField.
namespace family_readers {

template <typename Record>
std::int32_t id(SvgLoadContext& context, Record&, std::string_view text) noexcept {
  return registerId(context, text);
}

// xml:base keeps the text up to its last ')'.
template <typename Record>
std::int32_t xmlBase(SvgLoadContext&, Record& record, std::string_view text) noexcept {
  return parseUrlRef(text, record.xmlBase);
}

// On the root element xml:space is also the load's setting, which the text
// readers use.
template <typename Record>
std::int32_t rootXmlSpace(SvgLoadContext& context, Record& record, std::string_view text) noexcept {
  const std::int32_t result = lookupKeyword(text, kXmlSpaceKeywords, record.xmlSpace);
  if (result == kOk) context.xmlSpace = record.xmlSpace;
  return result;
}

template <typename Record>
std::int32_t xmlnsXlink(SvgLoadContext&, Record& record, std::string_view text) noexcept {
  return copyText(text, Trim::kYes, record.xlink.xmlnsXlink);
}

template <typename Record>
std::int32_t xlinkType(SvgLoadContext& context, Record& record, std::string_view text) noexcept {
  return readXlinkType(text, context.svgVersion, record.xlink.type);
}

template <typename Record>
std::int32_t xlinkShow(SvgLoadContext& context, Record& record, std::string_view text) noexcept {
  return readXlinkShow(text, context.svgVersion, record.xlink.show);
}

template <typename Record>
std::int32_t xlinkActuate(SvgLoadContext&, Record& record, std::string_view text) noexcept {
  return lookupKeyword(text, kXlinkActuateKeywords, record.xlink.actuate);
}

template <typename Record>
std::int32_t xlinkRole(SvgLoadContext&, Record& record, std::string_view text) noexcept {
  return parseUrlRef(text, record.xlink.role);
}

template <typename Record>
std::int32_t xlinkArcrole(SvgLoadContext&, Record& record, std::string_view text) noexcept {
  return parseUrlRef(text, record.xlink.arcrole);
}

template <typename Record>
std::int32_t xlinkTitle(SvgLoadContext&, Record& record, std::string_view text) noexcept {
  return copyText(text, Trim::kYes, record.xlink.title);
}

template <typename Record>
std::int32_t href(SvgLoadContext&, Record& record, std::string_view text) noexcept {
  return copyHref(text, StripHash::kYes, record.href);
}

template <typename Record>
std::int32_t classes(SvgLoadContext& context, Record&, std::string_view text) noexcept {
  return registerClasses(context, text);
}

template <typename Record>
std::int32_t style(SvgLoadContext& context, Record& record, std::string_view text) noexcept {
  return readStyleAttribute(context, record.presentation, text);
}

}  // namespace family_readers

namespace families {

using enum NameMatch;

// B: id and xml:base (the latter known only in version 1.1).
template <typename R>
inline constexpr std::array kBase = {
    AttributeRule<R>{.name = "id", .match = kIgnoringCase, .read = family_readers::id<R>},
    AttributeRule<R>{.name = "xml:base",
                     .match = kLocalNameIgnoringCase,
                     .read = family_readers::xmlBase<R>,
                     .gate = VersionGate::kOnlyVersion1_1},
};

template <typename R>
inline constexpr std::array kLanguage = {
    AttributeRule<R>{.name = "xml:lang",
                     .match = kLocalNameIgnoringCase,
                     .read = readKeywordField<R, &R::xmlLang, kXmlLangKeywords>},
};

// C: id, xml:base, xml:lang, xml:space.
template <typename R>
inline constexpr auto kCore = concatRules(kBase<R>, kLanguage<R>,
                                          std::array{AttributeRule<R>{
                                              .name = "xml:space",
                                              .match = kLocalNameIgnoringCase,
                                              .read = readKeywordField<R, &R::xmlSpace, kXmlSpaceKeywords>}});

// C on an svg element, whose xml:space also becomes the load's setting.
template <typename R>
inline constexpr auto kRootCore = concatRules(kBase<R>, kLanguage<R>,
                                              std::array{AttributeRule<R>{.name = "xml:space",
                                                                          .match = kLocalNameIgnoringCase,
                                                                          .read = family_readers::rootXmlSpace<R>}});

// Q: conditional processing, stored and not evaluated.
template <typename R>
inline constexpr std::array kConditional = {
    AttributeRule<R>{
        .name = "requiredFeatures", .match = kIgnoringCase, .read = readField<R, &R::requiredFeatures, readFeatures>},
    AttributeRule<R>{.name = "requiredExtensions", .match = kIgnoringCase},
    AttributeRule<R>{
        .name = "systemLanguage", .match = kIgnoringCase, .read = readField<R, &R::systemLanguage, readLanguages>},
};

// E: "true" and "false" in any letter case, stored as 1 and 0.
template <typename R>
inline constexpr std::array kExternalResources = {
    AttributeRule<R>{.name = "externalResourcesRequired",
                     .match = kIgnoringCase,
                     .read = readKeywordField<R, &R::externalResourcesRequired, kExternalResourcesRequiredKeywords>},
};

// X: xmlns:xlink and the XLink attributes without xlink:href.
template <typename R>
inline constexpr std::array kXlink = {
    AttributeRule<R>{.name = "xmlns:xlink", .match = kLocalNameIgnoringCase, .read = family_readers::xmlnsXlink<R>},
    AttributeRule<R>{.name = "xlink:type", .match = kLocalNameIgnoringCase, .read = family_readers::xlinkType<R>},
    AttributeRule<R>{.name = "xlink:show", .match = kLocalNameIgnoringCase, .read = family_readers::xlinkShow<R>},
    AttributeRule<R>{.name = "xlink:actuate", .match = kLocalNameIgnoringCase, .read = family_readers::xlinkActuate<R>},
    AttributeRule<R>{.name = "xlink:role", .match = kLocalNameIgnoringCase, .read = family_readers::xlinkRole<R>},
    AttributeRule<R>{.name = "xlink:arcrole", .match = kLocalNameIgnoringCase, .read = family_readers::xlinkArcrole<R>},
    AttributeRule<R>{.name = "xlink:title", .match = kLocalNameIgnoringCase, .read = family_readers::xlinkTitle<R>},
};

// H: X and xlink:href.
template <typename R>
inline constexpr auto kXlinkWithHref = concatRules(kXlink<R>,
                                                   std::array{AttributeRule<R>{.name = "xlink:href",
                                                                               .match = kLocalNameIgnoringCase,
                                                                               .read = family_readers::href<R>}});

// S: class and style.
template <typename R>
inline constexpr std::array kClassAndStyle = {
    AttributeRule<R>{.name = "class", .read = family_readers::classes<R>},
    AttributeRule<R>{.name = "style", .read = family_readers::style<R>},
};

// T: transform (gradientTransform and patternTransform are their elements'
// own rules, read the same way into their own fields).
template <typename R>
inline constexpr std::array kTransform = {
    fieldRule<&R::transform, parseTransformList, R>("transform"),
};

// g: graphical events, accepted once each, values not read.
template <typename R>
inline constexpr std::array kGraphicalEvents = {
    AttributeRule<R>{.name = "onfocusin"},   AttributeRule<R>{.name = "onfocusout"},
    AttributeRule<R>{.name = "onactivate"},  AttributeRule<R>{.name = "onclick"},
    AttributeRule<R>{.name = "onmousedown"}, AttributeRule<R>{.name = "onmouseup"},
    AttributeRule<R>{.name = "onmouseover"}, AttributeRule<R>{.name = "onmousemove"},
    AttributeRule<R>{.name = "onmouseout"},  AttributeRule<R>{.name = "onload"},
};

// d: document events, accepted once each, values not read.
template <typename R>
inline constexpr std::array kDocumentEvents = {
    AttributeRule<R>{.name = "onunload"}, AttributeRule<R>{.name = "onabort"},  AttributeRule<R>{.name = "onerror"},
    AttributeRule<R>{.name = "onresize"}, AttributeRule<R>{.name = "onscroll"}, AttributeRule<R>{.name = "onzoom"},
};

}  // namespace families
}  // namespace svgfilter::svgread

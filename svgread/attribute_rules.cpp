/*
 * Compares an attribute's name with a rule's name in the way the rule asks, for the search loop of
 * readAttributes.
 */
#include "svgread/attribute_rules.h"

namespace svgfilter::svgread {

bool attributeNameMatches(std::string_view name, std::string_view ruleName, NameMatch match) noexcept {
  switch (match) {
    case NameMatch::kExact:
      return name == ruleName;
    case NameMatch::kIgnoringCase:
      return equalsIgnoringCase(name, ruleName);
    case NameMatch::kPrefix:
      return name.starts_with(ruleName);
    case NameMatch::kLocalNameIgnoringCase: {
      // The namespace prefix ("xml:", "xmlns:", "xlink:") must be exact.
      const std::size_t rest = ruleName.find(':') + 1;
      // For "xml:space" rest is 4; without a ':' npos + 1 wraps to 0 and the whole name ignores
      // case. The size test comes first and keeps substr in range.
      return name.size() == ruleName.size() && name.substr(0, rest) == ruleName.substr(0, rest) &&
             equalsIgnoringCase(name.substr(rest), ruleName.substr(rest));
    }
  }
  return false;
}

}  // namespace svgfilter::svgread

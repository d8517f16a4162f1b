/*
 * Turns a presentation block into text by including the field list with a macro that expands once
 * per field. The describeField overloads pick the form for each field type, and join strings the
 * parts together in the order of the list.
 */
#include "presentation_describe.h"

#include <sstream>
#include <string_view>

#include "describe.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::svgread::testing {
namespace {

std::string describeField(std::int32_t value) { return std::to_string(value); }
// The stream's default precision gives six significant digits, so describeChanges does not see a
// smaller difference.
std::string describeField(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}
// Without this overload a float would match the template below exactly and be passed to describe.
std::string describeField(float value) { return describeField(static_cast<double>(value)); }
std::string describeField(const SvgNumberPercent& number) {
  return describeField(number.value) + (number.isPercent != 0 ? "%" : "");
}
// Wraps the length in a list to reuse the list's text form, then cuts the prefix; this relies on a
// new list having kind 0.
std::string describeField(const SvgLength& length) {
  SvgLengthList one;
  one.items.append(length);
  // describe(SvgLengthList) gives "kind=0 <length>".
  return describe(one).substr(std::string_view("kind=0 ").size());
}
std::string describeField(const SvgAngle& angle) {
  return describeField(angle.value) + "/" + std::to_string(static_cast<int>(angle.unit));
}
std::string describeField(const ByteString& text) { return describe(text); }
template <typename T>
std::string describeField(const T& value) {
  return "{" + describe(value) + "}";
}

std::string join(const std::string& joined, const std::string& next) {
  return joined.empty() ? next : joined + "; " + next;
}

}  // namespace

std::string describeBlock(const SvgPresentation& block) {
  std::string joined;
#define SVGFILTER_PRESENTATION_FIELD(type, name, initial) \
  joined = join(joined, std::string(#name) + "=" + describeField(block.name));
#include "svgread/presentation_fields.def"
#undef SVGFILTER_PRESENTATION_FIELD
  return joined;
}

// Compares the text forms, so a difference counts only if describeField shows it.
std::string describeChanges(const SvgPresentation& block) {
  SvgPresentation defaults;
  // An empty result would read as no changes, so a failed initialisation gets a text of its own.
  if (initPresentation(defaults) != kOk) return "no memory";
  std::string joined;
#define SVGFILTER_PRESENTATION_FIELD(type, name, initial)                        \
  if (describeField(block.name) != describeField(defaults.name)) {               \
    joined = join(joined, std::string(#name) + "=" + describeField(block.name)); \
  }
#include "svgread/presentation_fields.def"
#undef SVGFILTER_PRESENTATION_FIELD
  return joined;
}

}  // namespace svgfilter::svgread::testing

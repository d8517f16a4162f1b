/*
 * Builds each presentation block in a local and moves it to its destination only after every
 * allocation has succeeded. Copying runs through the fields of presentation_fields.def, and
 * copyField picks plain assignment or copyTo by the field's type.
 */
#include "svgread/presentation.h"

#include <concepts>
#include <type_traits>
#include <utility>

#include "svgfilter/result_codes.h"

namespace svgfilter::svgread {
namespace {

constexpr std::string_view kBlack = "black";

template <typename T>
requires std::is_trivially_copyable_v<T> std::int32_t copyField(const T& from, T& to)
noexcept {
  to = from;
  return kOk;
}

// A field type must fit exactly one of the two overloads; with neither or both, the call in
// copyPresentation does not compile.
template <typename T>
requires requires(const T& from, T& to) {
  { from.copyTo(to) } -> std::same_as<std::int32_t>;
}
std::int32_t copyField(const T& from, T& to) noexcept { return from.copyTo(to); }

}  // namespace

std::int32_t initPresentation(SvgPresentation& block) noexcept {
  SvgPresentation defaults;
  if (defaults.fill.color.text.assign(kBlack) != kOk) return kNoMemory;
  if (defaults.stopColor.color.text.assign(kBlack) != kOk) return kNoMemory;
  block = std::move(defaults);
  return kOk;
}

std::int32_t copyPresentation(const SvgPresentation& parent, SvgPresentation& child) noexcept {
  SvgPresentation copy;
#define SVGFILTER_PRESENTATION_FIELD(type, name, initial) \
  if (copyField(parent.name, copy.name) != kOk) return kNoMemory;
#include "svgread/presentation_fields.def"
#undef SVGFILTER_PRESENTATION_FIELD
  child = std::move(copy);
  return kOk;
}

}  // namespace svgfilter::svgread

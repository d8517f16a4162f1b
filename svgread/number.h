// Decimal numbers of attribute values.
#pragma once

#include <cstdint>
#include <string_view>

namespace svgfilter::svgread {

// The decimal number at the start of `text`, as atof reads it: optional
// leading white space, an optional sign, digits with an optional decimal
// point, an optional exponent ("e" or "E", optional sign, digits). Reading
// stops at the first byte that does not fit; a text without a leading number
// gives 0. Unlike atof it ignores the locale and reads no "inf", "nan" or
// hexadecimal forms. A magnitude too large for a double gives +-infinity, one
// too small gives +-0, so every result is a number or an infinity, never NaN.
double toNumber(std::string_view text) noexcept;

// A plain number: after trimming, an optional leading '-', decimal digits
// (at least one) and at most one '.'. kOk or kBadValue (also for an empty
// text); "+5", "1e5" and "1 2" are rejected.
std::int32_t checkNumber(std::string_view text) noexcept;

// The number properties (stroke-miterlimit, font-size-adjust, the number
// form of baseline-shift; the opacities as float): checkNumber, then the value
// of toNumber. On kBadValue the destination keeps its value. A value beyond
// the range of float is stored as +-infinity.
std::int32_t readNumberProperty(std::string_view text, double& value) noexcept;
std::int32_t readNumberProperty(std::string_view text, float& value) noexcept;

}  // namespace svgfilter::svgread

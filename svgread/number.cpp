#include "svgread/number.h"

#include <charconv>
#include <limits>

#include "svgfilter/result_codes.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {
namespace {

// The parts of a decimal number found at the start of a text.
struct DecimalSpan {
  std::size_t mantissaBegin = 0;  // first digit or '.'
  std::size_t end = 0;            // one past the last byte that belongs to the number
  bool negative = false;
  bool hasDigit = false;
};

constexpr std::size_t skipDigits(std::string_view text, std::size_t at) noexcept {
  while (at < text.size() && isDigit(text[at])) ++at;
  return at;
}

constexpr DecimalSpan scanDecimal(std::string_view text) noexcept {
  DecimalSpan span;
  std::size_t at = 0;
  while (at < text.size() && isWhiteSpace(text[at])) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    span.negative = text[at] == '-';
    ++at;
  }
  span.mantissaBegin = at;
  std::size_t after = skipDigits(text, at);
  span.hasDigit = after > at;
  if (after < text.size() && text[after] == '.') {
    const std::size_t fraction = after + 1;
    after = skipDigits(text, fraction);
    span.hasDigit = span.hasDigit || after > fraction;
  }
  if (!span.hasDigit) return span;
  span.end = after;
  // The exponent belongs to the number only when it has digits ("1e" is 1).
  if (after < text.size() && (text[after] == 'e' || text[after] == 'E')) {
    std::size_t digits = after + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    const std::size_t exponentEnd = skipDigits(text, digits);
    if (exponentEnd > digits) span.end = exponentEnd;
  }
  return span;
}

// from_chars reports a result beyond the range of double without a value;
// the decimal magnitude tells overflow (infinity, as strtod gives) from
// underflow (zero).
bool overflows(std::string_view number) noexcept {
  std::size_t at = 0;
  while (at < number.size() && number[at] == '0') ++at;
  const std::size_t integerEnd = skipDigits(number, at);
  std::int64_t magnitude = static_cast<std::int64_t>(integerEnd - at);
  at = integerEnd;
  if (magnitude == 0 && at < number.size() && number[at] == '.') {
    ++at;
    while (at < number.size() && number[at] == '0') {
      --magnitude;
      ++at;
    }
  }
  at = number.find_first_of("eE");
  if (at != std::string_view::npos) {
    ++at;
    const bool negativeExponent = number[at] == '-';
    if (number[at] == '+' || number[at] == '-') ++at;
    std::int64_t exponent = 0;
    for (; at < number.size(); ++at) {
      // Saturate far beyond any double's exponent so long runs cannot overflow.
      if (exponent < 100000) exponent = exponent * 10 + (number[at] - '0');
    }
    magnitude += negativeExponent ? -exponent : exponent;
  }
  return magnitude > 0;
}

}  // namespace

double toNumber(std::string_view text) noexcept {
  const DecimalSpan span = scanDecimal(text);
  if (!span.hasDigit) return 0.0;
  const std::string_view number = text.substr(span.mantissaBegin, span.end - span.mantissaBegin);
  double value = 0.0;
  const std::from_chars_result result =
      std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    value = overflows(number) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return span.negative ? -value : value;
}

std::int32_t checkNumber(std::string_view text) noexcept {
  const std::string_view number = trimView(text);
  bool hasDigit = false;
  bool hasPoint = false;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    if (isDigit(c)) {
      hasDigit = true;
    } else if (c == '.' && !hasPoint) {
      hasPoint = true;
    } else if (!(c == '-' && i == 0)) {
      return kBadValue;
    }
  }
  return hasDigit ? kOk : kBadValue;
}

std::int32_t readNumberProperty(std::string_view text, double& value) noexcept {
  const std::int32_t result = checkNumber(text);
  if (result == kOk) value = toNumber(text);
  return result;
}

std::int32_t readNumberProperty(std::string_view text, float& value) noexcept {
  double number = 0.0;
  const std::int32_t result = readNumberProperty(text, number);
  if (result != kOk) return result;
  // Converting a double beyond float's range is undefined; say infinity.
  constexpr double kFloatMax = std::numeric_limits<float>::max();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  value = number > kFloatMax ? kInfinity : number < -kFloatMax ? -kInfinity : static_cast<float>(number);
  return kOk;
}

}  // namespace svgfilter::svgread

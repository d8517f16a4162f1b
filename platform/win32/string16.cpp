#include "platform/win32/string16.h"

#include <cstdint>

namespace svgfilter::win32 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The well-formed UTF-8 sequences (Unicode, table 3-7): by lead byte, the
// number of continuation bytes and the range the first of them must lie in
// (the later ones are always 80..BF). The ranges exclude overlong forms,
// surrogates and values beyond U+10FFFF.
struct LeadRule {
  unsigned char firstLead, lastLead;
  int continuations;
  unsigned char secondLow, secondHigh;
  char32_t valueMask;
};

constexpr LeadRule kLeadRules[] = {
    {0xC2, 0xDF, 1, 0x80, 0xBF, 0x1F}, {0xE0, 0xE0, 2, 0xA0, 0xBF, 0x0F}, {0xE1, 0xEC, 2, 0x80, 0xBF, 0x0F},
    {0xED, 0xED, 2, 0x80, 0x9F, 0x0F}, {0xEE, 0xEF, 2, 0x80, 0xBF, 0x0F}, {0xF0, 0xF0, 3, 0x90, 0xBF, 0x07},
    {0xF1, 0xF3, 3, 0x80, 0xBF, 0x07}, {0xF4, 0xF4, 3, 0x80, 0x8F, 0x07},
};

// Decodes one scalar value at `at` and advances past it. An ill-formed
// sequence yields U+FFFD for its maximal well-formed prefix (at least one
// byte), the practice Unicode recommends and Windows follows.
char32_t decodeUtf8(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  for (const LeadRule& rule : kLeadRules) {
    if (lead < rule.firstLead || lead > rule.lastLead) continue;
    char32_t value = lead & rule.valueMask;
    for (int i = 0; i < rule.continuations; ++i) {
      const unsigned char low = i == 0 ? rule.secondLow : 0x80;
      const unsigned char high = i == 0 ? rule.secondHigh : 0xBF;
      if (at >= text.size() || byte(at) < low || byte(at) > high) return kReplacement;
      value = (value << 6) | (byte(at++) & 0x3F);
    }
    return value;
  }
  return kReplacement;
}

void appendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (value >> 18));
    out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::size_t length16(const char16_t* text) noexcept {
  if (text == nullptr) return 0;
  std::size_t length = 0;
  while (text[length] != u'\0') ++length;
  return length;
}

std::u16string_view view16(const char16_t* text) noexcept { return {text == nullptr ? u"" : text, length16(text)}; }

std::u16string utf8ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char32_t value = decodeUtf8(text, at);
    if (value < 0x10000) {
      out += static_cast<char16_t>(value);
    } else {
      out += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      appendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00));
      ++i;
    } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace svgfilter::win32

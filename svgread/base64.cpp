#include "svgread/base64.h"

#include <array>
#include <cstddef>
#include <limits>
#include <utility>

#include "svgfilter/result_codes.h"
#include "svgread/text_scan.h"

namespace svgfilter::svgread {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t kNotInAlphabet = 0xFF;

// The six-bit value of every byte of the alphabet, kNotInAlphabet for the
// others.
constexpr std::array<std::uint8_t, 256> kSextets = [] {
  std::array<std::uint8_t, 256> sextets{};
  sextets.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
    sextets[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return sextets;
}();
static_assert(kAlphabet.size() == 64);

constexpr char kPad = '=';

}  // namespace

std::int32_t decodeBase64(std::string_view text, GrowArray<std::uint8_t>& bytes) noexcept {
  // Every four characters give at most three bytes, and a last short group
  // at most two: room for one group more than the text holds whole.
  const std::size_t mostBytes = (text.size() / 4 + 1) * 3;
  if (mostBytes > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return kNoMemory;
  // Sized once, exactly, by the reserve below.
  GrowArray<std::uint8_t> decoded{1, 1};
  if (decoded.reserve(static_cast<std::int32_t>(mostBytes)) != kOk) return kNoMemory;

  std::size_t at = 0;
  for (;;) {
    while (at < text.size() && isWhiteSpace(text[at])) ++at;
    std::uint32_t group = 0;
    int characters = 0;
    for (; characters < 4 && at < text.size() && text[at] != kPad; ++characters, ++at) {
      const std::uint8_t sextet = kSextets[static_cast<unsigned char>(text[at])];
      if (sextet == kNotInAlphabet) return kBadValue;
      group = group << 6 | sextet;
    }
    // One character holds six bits, too few for a byte.
    if (characters == 1) return kBadValue;
    group <<= 6 * (4 - characters);
    // Two characters give one byte, three two, four three; the appends fit
    // in the room reserved.
    for (int i = 0; i + 1 < characters; ++i) decoded.append(static_cast<std::uint8_t>(group >> (16 - 8 * i)));
    if (characters < 4) break;
  }
  if (decoded.empty()) decoded.release();
  bytes = std::move(decoded);
  return kOk;
}

}  // namespace svgfilter::svgread

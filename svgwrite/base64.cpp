/*
 * Encodes bytes as Base64 into a buffer the caller has sized with base64Length; no terminating
 * zero is written.
 */
#include "svgwrite/base64.h"

namespace svgfilter::svgwrite {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

void encodeBase64(std::span<const std::uint8_t> bytes, char* out) noexcept {
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    *out++ = kAlphabet[(group >> 18) & 63];
    *out++ = kAlphabet[(group >> 12) & 63];
    *out++ = kAlphabet[(group >> 6) & 63];
    *out++ = kAlphabet[group & 63];
  }
  const std::size_t left = bytes.size() - i;
  if (left == 0) return;
  // One or two bytes remain, and missing ones count as zero bits: the single byte 0x4D gives
  // indexes 19 and 16, so "TQ==", while 0x4D 0x61 gives "TWE=".
  const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (left == 2 ? std::uint32_t{bytes[i + 1]} << 8 : 0);
  *out++ = kAlphabet[(group >> 18) & 63];
  *out++ = kAlphabet[(group >> 12) & 63];
  *out++ = left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
  *out++ = '=';
}

}  // namespace svgfilter::svgwrite

// Base64 with the standard alphabet and "=" padding (RFC 4648, 4).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace svgfilter::svgwrite {

// Characters that `byteCount` bytes encode to.
constexpr std::size_t base64Length(std::size_t byteCount) noexcept { return (byteCount + 2) / 3 * 4; }

// Writes base64Length(bytes.size()) characters to `out`.
void encodeBase64(std::span<const std::uint8_t> bytes, char* out) noexcept;

}  // namespace svgfilter::svgwrite

/*
 * Recognises a document by its opening bytes and positions the file for the parser. A single read
 * of eight bytes covers the declaration at offset 0 or 3, and the closing seek undoes that read.
 */
#include "entry/svg_signature.h"

#include <cstring>

#include "platform/raster_kernel/files.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::entry {
namespace {

constexpr char kDeclaration[] = "<?xml";
constexpr std::int32_t kDeclarationLength = sizeof kDeclaration - 1;
constexpr std::int32_t kByteOrderMarkLength = 3;
constexpr std::int32_t kProbeLength = kByteOrderMarkLength + kDeclarationLength;

// Letter case counts: "<?XML" is not a declaration.
bool declarationAt(const char* bytes, std::int32_t count, std::int32_t at) {
  // The count guards against short files: with 6 bytes read, offset 0 can match, but offset 3
  // needs 8 and fails.
  return count >= at + kDeclarationLength && std::memcmp(bytes + at, kDeclaration, kDeclarationLength) == 0;
}

}  // namespace

std::int32_t isSvgFile(std::int32_t file) noexcept {
  const std::int32_t start = raster::seekFile(file, 0, raster::kSeekCurrent);
  char bytes[kProbeLength] = {};
  const std::int32_t count = raster::readFile(file, bytes, kProbeLength);
  std::int32_t result = kNotSvg;
  std::int32_t skip = 0;
  if (declarationAt(bytes, count, 0)) {
    result = kOk;
  } else if (declarationAt(bytes, count, kByteOrderMarkLength)) {
    result = kOk;
    skip = kByteOrderMarkLength;
  }
  // Seeks from the remembered start, not from 0, so a document that begins further into the file
  // works too.
  raster::seekFile(file, start + skip, raster::kSeekStart);
  return result;
}

}  // namespace svgfilter::entry

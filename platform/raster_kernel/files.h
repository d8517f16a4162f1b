// The raster kernel's files, addressed by file number. Paths are 16-bit
// strings (UTF-16), converted to UTF-8 for the operating system.
#pragma once

#include <cstdint>

namespace svgfilter::raster {

enum class FileMode {
  kReadOnly,     // an existing file, for reading
  kWriteCreate,  // created, or an existing file's contents replaced
};

enum SeekOrigin : std::int32_t { kSeekStart = 0, kSeekCurrent = 1, kSeekEnd = 2 };

// A file number (0 or more), or a negative number when the file cannot be
// opened.
std::int32_t openFile(const char16_t* path, FileMode mode) noexcept;
void closeFile(std::int32_t file) noexcept;
// Bytes read, 0 at the end of the file or on failure.
std::int32_t readFile(std::int32_t file, void* buffer, std::int32_t count) noexcept;
// Bytes written; fewer than `count` only on failure.
std::int32_t writeFile(std::int32_t file, const void* buffer, std::int32_t count) noexcept;
// The new position, or -1 on failure (a bad origin, a position before 0, one
// beyond what 32 bits hold).
std::int32_t seekFile(std::int32_t file, std::int32_t offset, std::int32_t origin) noexcept;

}  // namespace svgfilter::raster

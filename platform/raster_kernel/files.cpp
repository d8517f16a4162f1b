/*
 * Wraps POSIX file calls for callers that use 32-bit counts and UTF-16 paths. The file number is
 * the system's descriptor, so openFile's result goes straight into the other functions, which turn
 * away negative numbers. Reads and writes loop until the count is met, and calls interrupted by a
 * signal are repeated.
 */
#include "platform/raster_kernel/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <new>
#include <string>

#include "platform/win32/string16.h"

namespace svgfilter::raster {

std::int32_t openFile(const char16_t* path, FileMode mode) noexcept {
  if (path == nullptr) return -1;
  try {
    const std::string native = win32::utf16ToUtf8(win32::view16(path));
    // O_TRUNC empties an existing file at the moment of opening, before anything is written.
    const int flags = mode == FileMode::kReadOnly ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    int fd;
    do {
      fd = ::open(native.c_str(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd < 0 ? -1 : fd;
  } catch (const std::bad_alloc&) {
    return -1;
  }
}

void closeFile(std::int32_t file) noexcept {
  if (file >= 0) ::close(file);
}

std::int32_t readFile(std::int32_t file, void* buffer, std::int32_t count) noexcept {
  if (file < 0 || buffer == nullptr || count <= 0) return 0;
  auto* bytes = static_cast<char*>(buffer);
  std::int32_t total = 0;
  // A regular file may still return short reads (signals); keep reading
  // until the count is met or the file ends.
  while (total < count) {
    const ssize_t got = ::read(file, bytes + total, static_cast<std::size_t>(count - total));
    if (got < 0 && errno == EINTR) continue;
    // End of file and errors both stop the loop; bytes read before that are still counted in the
    // result.
    if (got <= 0) break;
    total += static_cast<std::int32_t>(got);
  }
  return total;
}

std::int32_t writeFile(std::int32_t file, const void* buffer, std::int32_t count) noexcept {
  if (file < 0 || buffer == nullptr || count <= 0) return 0;
  const auto* bytes = static_cast<const char*>(buffer);
  std::int32_t total = 0;
  while (total < count) {
    const ssize_t put = ::write(file, bytes + total, static_cast<std::size_t>(count - total));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    total += static_cast<std::int32_t>(put);
  }
  return total;
}

std::int32_t seekFile(std::int32_t file, std::int32_t offset, std::int32_t origin) noexcept {
  // Indexed by SeekOrigin, so the order must follow its values 0, 1, 2; the check below keeps the
  // index in range.
  static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (file < 0 || origin < kSeekStart || origin > kSeekEnd) return -1;
  const off_t position = ::lseek(file, offset, kWhence[origin]);
  if (position < 0 || position > std::numeric_limits<std::int32_t>::max()) return -1;
  return static_cast<std::int32_t>(position);
}

}  // namespace svgfilter::raster

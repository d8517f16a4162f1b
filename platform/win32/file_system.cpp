/*
 * Offers a few POSIX file operations behind 16-bit paths, converting to and from UTF-8 around the
 * system calls. Failures come back as result codes, or as an empty string for the current
 * directory. Descriptors are closed when their scope ends, but copyFile closes its target
 * explicitly because that result decides whether the copy succeeded.
 */
#include "platform/win32/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::win32 {
namespace {

// Closes a descriptor at the end of a scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
  ~FileDescriptor() {
    // A failed open leaves -1 here, and so does close(), which keeps a descriptor from being
    // closed twice.
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const noexcept { return fd_; }
  // Closes now and reports whether the close succeeded (writes may fail late).
  bool close() noexcept { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

bool isDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Writes all of `bytes`, resuming after interruptions and short writes.
bool writeAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::u16string currentDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // ERANGE means the path did not fit, so the buffer doubles (4096, 8192, ...) and the call is
    // repeated; other errors give up.
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  return utf8ToUtf16(buffer.data());
}

std::u16string temporaryDirectory() {
  const char* fromEnvironment = std::getenv("TMPDIR");
  std::string directory = fromEnvironment != nullptr ? fromEnvironment : "";
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  if (directory.empty() || !isDirectory(directory)) directory = "/tmp";
  return utf8ToUtf16(directory);
}

std::int32_t createTemporaryFile(std::u16string_view prefix, std::u16string& path) {
  std::string pattern = utf16ToUtf8(temporaryDirectory()) + "/" + utf16ToUtf8(prefix) + "XXXXXX.tmp";
  // The 4 is the length of ".tmp", which mkstemps leaves alone while it replaces the X's inside
  // `pattern`. The file stays on disk after the descriptor closes, so the name remains taken.
  FileDescriptor file(::mkstemps(pattern.data(), 4));
  if (file.get() < 0) return kOpenFailed;
  path = utf8ToUtf16(pattern);
  return kOk;
}

std::int32_t createDirectory(std::u16string_view path) {
  const std::string native = utf16ToUtf8(path);
  if (::mkdir(native.c_str(), 0777) == 0) return kOk;
  // EEXIST is also reported when a plain file has this name, hence the directory check.
  return errno == EEXIST && isDirectory(native) ? kOk : kOpenFailed;
}

std::int32_t copyFile(std::u16string_view from, std::u16string_view to) {
  FileDescriptor source(::open(utf16ToUtf8(from).c_str(), O_RDONLY | O_CLOEXEC));
  if (source.get() < 0) return kOpenFailed;
  struct stat info {};
  // Tested before the target is opened, since O_TRUNC would already have emptied an existing
  // destination.
  if (::fstat(source.get(), &info) != 0 || !S_ISREG(info.st_mode)) return kOpenFailed;
  FileDescriptor target(::open(utf16ToUtf8(to).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
  if (target.get() < 0) return kOpenFailed;
  std::array<char, 65536> buffer;
  for (;;) {
    const ssize_t got = ::read(source.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return kReadError;
    if (got == 0) break;
    if (!writeAll(target.get(), buffer.data(), static_cast<std::size_t>(got))) return kWriteError;
  }
  return target.close() ? kOk : kWriteError;
}

}  // namespace svgfilter::win32

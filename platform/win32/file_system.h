// The file services the writer takes from the system: the current directory,
// unique temporary file names, creating a directory and copying a file. Paths
// are 16-bit strings, converted to UTF-8 for the operating system.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace svgfilter::win32 {

// The process's current directory, without a trailing separator; empty when
// it cannot be found.
std::u16string currentDirectory();

// The temporary directory: $TMPDIR when it names a directory, else /tmp.
std::u16string temporaryDirectory();

// Creates a new, empty file with a unique name "<prefix>XXXXXX.tmp" in the
// temporary directory (GetTempFileName) and returns its full path in `path`.
// kOk, or kOpenFailed when no file could be created.
std::int32_t createTemporaryFile(std::u16string_view prefix, std::u16string& path);

// Creates a directory; one that exists already is fine. kOk or kOpenFailed.
std::int32_t createDirectory(std::u16string_view path);

// Copies a regular file, replacing an existing destination. kOk, kOpenFailed
// when either file cannot be opened, kReadError or kWriteError on the way.
std::int32_t copyFile(std::u16string_view from, std::u16string_view to);

}  // namespace svgfilter::win32

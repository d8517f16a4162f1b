// Which image files a document may load. An image's href is resolved against
// the folder of the document and loaded only when it names a regular file in
// that folder or below it, after `..` and symbolic links are resolved. Other
// URL schemes than file:, absolute paths elsewhere, special files (devices,
// pipes, directories) and every reference of a document whose folder is not
// known are left out, as a missing file is: a document cannot make the
// filter read whatever the process may read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace svgfilter::convert {

// The file `reference` names, resolved in full (no `..`, no symbolic link),
// as a 16-bit path for the file layer; empty when the policy leaves the
// image out. `documentFolder` is UTF-8, empty when unknown. A file: URL has
// its authority (empty or "localhost") taken off and its %XX escapes
// decoded; a reference without a scheme is a path as written. kOk or
// kNoMemory.
std::int32_t resolveImageFile(std::string_view reference, std::string_view documentFolder,
                              std::u16string& file) noexcept;

// The folder of the document (UTF-8): that of `fileName` when it is given
// (the current directory for a bare name), else that of the open file
// `file` where the system tells (Linux: /proc/self/fd), else empty. kOk or
// kNoMemory.
std::int32_t documentFolderOf(const char16_t* fileName, std::int32_t file, std::string& folder) noexcept;

}  // namespace svgfilter::convert

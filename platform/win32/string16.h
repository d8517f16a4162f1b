// 16-bit character strings (paths and the vector kernel's texts) and their
// conversion to and from UTF-8, the code page of this platform. Malformed
// input never fails a conversion: each bad UTF-8 sequence and each unpaired
// surrogate becomes U+FFFD, as the Windows conversions do.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace svgfilter::win32 {

// Characters before the terminating NUL (lstrlenW); 0 for null.
std::size_t length16(const char16_t* text) noexcept;
// The NUL-terminated string as a view; empty for null.
std::u16string_view view16(const char16_t* text) noexcept;

// May throw std::bad_alloc; callers at an operation boundary turn that into
// kNoMemory.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace svgfilter::win32

#include "convert/external_image_policy.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::convert {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileScheme = "file";
constexpr std::string_view kLocalHost = "localhost";
constexpr std::string_view kSchemeCharacters = "+-.";
constexpr std::string_view kUrlEndings = "?#";  // a file URL's path ends at its query or fragment
// Linux shows the path of each open file as a link here.
constexpr std::string_view kOpenFileLinks = "/proc/self/fd";

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return lowerCase(x) == lowerCase(y); });
}

// The scheme of an absolute URL (RFC 3986, 3.1: a letter, then letters,
// digits, '+', '-' or '.', then ':'); empty for a relative reference.
std::string_view schemeOf(std::string_view reference) {
  const std::size_t colon = reference.find(':');
  if (colon == std::string_view::npos || colon == 0 || !isLetter(reference[0])) return {};
  const std::string_view scheme = reference.substr(0, colon);
  const bool valid = std::ranges::all_of(scheme, [](char c) {
    return isLetter(c) || isDigit(c) || kSchemeCharacters.find(c) != std::string_view::npos;
  });
  return valid ? scheme : std::string_view{};
}

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  const char lower = lowerCase(c);
  return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// %XX escapes decoded (RFC 3986, 2.1); a '%' without two hex digits stays.
std::string percentDecoded(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool escape = text[i] == '%' && i + 2 < text.size();
    const int high = escape ? hexValue(text[i + 1]) : -1;
    const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
    if (low < 0) {
      decoded.push_back(text[i]);
      continue;
    }
    decoded.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return decoded;
}

// The local path of a file: URL (RFC 8089): "file://" with an empty or
// "localhost" authority, or "file:" and a path; nothing for another host.
std::optional<std::string> pathOfFileUrl(std::string_view url) {
  std::string_view rest = url.substr(kFileScheme.size() + 1);
  rest = rest.substr(0, rest.find_first_of(kUrlEndings));
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t slash = std::min(rest.find('/'), rest.size());
    const std::string_view authority = rest.substr(0, slash);
    if (!authority.empty() && !equalsIgnoringCase(authority, kLocalHost)) return std::nullopt;
    rest.remove_prefix(slash);
  }
  return percentDecoded(rest);
}

// The path the reference stands for, or nothing when no local file can be.
std::optional<std::string> localPathOf(std::string_view reference) {
  const std::string_view scheme = schemeOf(reference);
  if (scheme.empty()) return std::string(reference);
  if (!equalsIgnoringCase(scheme, kFileScheme)) return std::nullopt;
  return pathOfFileUrl(reference);
}

// Whether `path` lies below `folder`, both resolved in full.
bool liesBelow(const fs::path& path, const fs::path& folder) {
  const auto [inFolder, inPath] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return inFolder == folder.end() && inPath != path.end();
}

}  // namespace

std::int32_t resolveImageFile(std::string_view reference, std::string_view documentFolder,
                              std::u16string& file) noexcept {
  file.clear();
  try {
    if (documentFolder.empty()) return kOk;
    const std::optional<std::string> local = localPathOf(reference);
    // A NUL would end the name the system sees before the name checked here.
    if (!local || local->find('\0') != std::string::npos) return kOk;
    std::error_code error;
    const fs::path folder = fs::canonical(fs::path(documentFolder), error);
    if (error) return kOk;
    fs::path candidate(*local);
    if (candidate.is_relative()) candidate = folder / candidate;
    const fs::path resolved = fs::canonical(candidate, error);
    if (error || !liesBelow(resolved, folder)) return kOk;
    if (!fs::is_regular_file(fs::status(resolved, error)) || error) return kOk;
    file = win32::utf8ToUtf16(resolved.string());
    return kOk;
  } catch (const std::bad_alloc&) {
    file.clear();
    return kNoMemory;
  }
}

std::int32_t documentFolderOf(const char16_t* fileName, std::int32_t file, std::string& folder) noexcept {
  folder.clear();
  try {
    if (fileName != nullptr && *fileName != 0) {
      const fs::path parent = fs::path(win32::utf16ToUtf8(win32::view16(fileName))).parent_path();
      folder = parent.empty() ? std::string(".") : parent.string();
      return kOk;
    }
    if (file < 0) return kOk;
    std::error_code error;
    const fs::path opened = fs::read_symlink(fs::path(kOpenFileLinks) / std::to_string(file), error);
    if (!error && opened.is_absolute()) folder = opened.parent_path().string();
    return kOk;
  } catch (const std::bad_alloc&) {
    folder.clear();
    return kNoMemory;
  }
}

}  // namespace svgfilter::convert

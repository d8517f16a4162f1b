/*
 * Derives a save's paths by plain string work on separators and dots; only the lookup of the
 * current directory asks the system. Nothing here checks that a path exists.
 */
#include "svgwrite/output_paths.h"

#include "platform/win32/file_system.h"

namespace svgfilter::svgwrite {
namespace {

constexpr std::u16string_view kSeparators = u"/\\";
constexpr char16_t kSeparator = u'/';

}  // namespace

std::u16string resolveOutputPath(std::u16string_view fileName) {
  if (fileName.find_first_of(kSeparators) != std::u16string_view::npos) return std::u16string(fileName);
  const std::u16string directory = win32::currentDirectory();
  // Without a known current directory the operating system resolves the
  // bare name against it all the same.
  if (directory.empty()) return std::u16string(fileName);
  std::u16string path = directory;
  // A root directory already ends in the separator and must not get a second one.
  if (path.back() != kSeparator) path += kSeparator;
  path += fileName;
  return path;
}

// The result is a view into the argument and lives no longer than it; a path ending in a separator
// gives an empty name.
std::u16string_view fileNameOf(std::u16string_view path) {
  const std::size_t separator = path.find_last_of(kSeparators);
  return separator == std::u16string_view::npos ? path : path.substr(separator + 1);
}

std::u16string imageFolderFor(std::u16string_view outputPath) {
  const std::u16string_view name = fileNameOf(outputPath);
  const std::size_t dot = name.rfind(u'.');
  if (dot == std::u16string_view::npos || dot == 0) return std::u16string(outputPath);
  // For /out/drawing.svg this keeps 16 - 11 + 7 = 12 characters, /out/drawing; dots in directory
  // names do not count.
  return std::u16string(outputPath.substr(0, outputPath.size() - name.size() + dot));
}

std::u16string relativeReference(std::u16string_view copyPath) {
  const std::size_t last = copyPath.find_last_of(kSeparators);
  // With the last separator at index 0, last - 1 would wrap around and search the whole path
  // again.
  const std::size_t before = last == 0 || last == std::u16string_view::npos
                                 ? std::u16string_view::npos
                                 : copyPath.find_last_of(kSeparators, last - 1);
  if (before == std::u16string_view::npos) return u"./" + std::u16string(copyPath);
  return u"." + std::u16string(copyPath.substr(before));
}

}  // namespace svgfilter::svgwrite

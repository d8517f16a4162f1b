// The paths of a save: the output file, the folder beside it that receives
// image files, and the references the document makes to them. Both "/" and
// "\" count as directory separators; the separator this system adds is "/".
// Each may throw std::bad_alloc.
#pragma once

#include <string>
#include <string_view>

namespace svgfilter::svgwrite {

// A name without any separator is taken in the current directory.
std::u16string resolveOutputPath(std::u16string_view fileName);

// The output path without its extension: cut at the last "." of its last
// component, unless that dot begins the component (".svg" has none).
std::u16string imageFolderFor(std::u16string_view outputPath);

// The last component of a path.
std::u16string_view fileNameOf(std::u16string_view path);

// "." and the path from its second-to-last separator on, so that
// /out/drawing/svg1.tmp is referred to as ./drawing/svg1.tmp from the
// document /out/drawing.svg; a path with fewer separators is prefixed "./".
std::u16string relativeReference(std::u16string_view copyPath);

}  // namespace svgfilter::svgwrite

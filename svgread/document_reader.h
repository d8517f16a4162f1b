// The reading stage of a load: the file's bytes become a document tree, and
// the tree is walked once, depth first in document order, into the element
// table of the load context.
#pragma once

#include <cstdint>

#include "svgread/element_readers.h"
#include "svgread/load_context.h"
#include "xml/element.h"

namespace svgfilter::svgread {

// A document of more elements than this fails with kNoMemory, so that no
// input can make the table grow without bound.
inline constexpr std::int32_t kMaxElements = 1'000'000;

// Reads the open file from its current position to its end, parses it and
// walks the root element with `readers`. kOk; kReadError when the file's
// length or bytes cannot be read; kNoMemory; kNotSvg for a parsing failure;
// kNoRoot; kRootNotSvg; or the first failure of an element reader. The
// document tree is gone when it returns; the table holds what was read, also
// on failure (the context's destructor releases it).
std::int32_t readDocument(SvgLoadContext& context, std::int32_t file, const ElementReaderTable& readers) noexcept;

// Appends the element's entry (parent `parentIndex`, with `rendered` handed
// down, 0 from defs, clipPath and symbol on) and walks its element
// children. An element without a reader is dropped with its subtree and its
// slot reused: its parent keeps the child slot but not the retained count.
std::int32_t walkElement(SvgLoadContext& context, const XmlReader::Element& element, std::int32_t rendered,
                         std::int32_t parentIndex, const ElementReaderTable& readers) noexcept;

}  // namespace svgfilter::svgread

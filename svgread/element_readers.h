// The element readers by type code. A reader fills the entry at the load
// context's elementCount (the walk has set its parent, rendered and
// hasChildIndexes): it writes the entry's type and record, may add to the
// id, class and font-face tables, and returns kOk or the failure that ends
// the load.
#pragma once

#include <array>
#include <cstdint>

#include "svgread/element_types.h"
#include "svgread/load_context.h"
#include "xml/element.h"

namespace svgfilter::svgread {

using ElementReader = std::int32_t (*)(SvgLoadContext& context, const XmlReader::Element& element) noexcept;

// One reader per type code; an element whose type has no reader is skipped
// with its subtree.
using ElementReaderTable = std::array<ElementReader, kSvgElementTypeCount>;

// The readers of every element the loader supports.
const ElementReaderTable& elementReaders() noexcept;

}  // namespace svgfilter::svgread

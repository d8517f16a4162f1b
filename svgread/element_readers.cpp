#include "svgread/element_readers.h"

namespace svgfilter::svgread {

namespace {

// Filled in by type code as the readers of each family join; a null reader
// means the element is skipped.
constexpr ElementReaderTable kReaders = [] {
  ElementReaderTable readers{};
  return readers;
}();

}  // namespace

const ElementReaderTable& elementReaders() noexcept { return kReaders; }

}  // namespace svgfilter::svgread

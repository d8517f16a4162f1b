/*
 * Implements a growable list of equal-sized byte blocks inside a struct the caller supplies.
 * createList must come first, because the other calls test the signature it writes before they
 * touch the items, and destroyList wipes it.
 */
#include "platform/vector_kernel/lists.h"

#include <cstring>
#include <limits>

#include "platform/raster_kernel/memory.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::vector {
namespace {

bool isList(const KernelList& list, std::int32_t itemSize) {
  return list.signature == kListSignature && list.itemSize == itemSize && itemSize > 0;
}

}  // namespace

std::int32_t createList(KernelList& list, std::int32_t itemSize, std::int32_t growth,
                        std::uint32_t signature) noexcept {
  if (itemSize <= 0 || growth <= 0 || signature != kListSignature) return kMissing;
  // The old contents are overwritten without being freed, so a list in use has to be destroyed
  // first.
  list = KernelList{kListSignature, itemSize, growth, 0, 0, nullptr};
  return kOk;
}

std::int32_t appendToList(KernelList& list, const void* item, std::int32_t itemSize) noexcept {
  if (!isList(list, itemSize) || item == nullptr) return kMissing;
  if (list.count == list.capacity) {
    // Growth is by a fixed step: with growth 4 the capacity goes 4, 8, 12.
    const std::int64_t capacity = std::int64_t{list.capacity} + list.growth;
    const std::int64_t bytes = capacity * list.itemSize;
    if (capacity > std::numeric_limits<std::int32_t>::max() ||
        static_cast<std::uint64_t>(bytes) > std::numeric_limits<std::size_t>::max()) {
      return kNoMemory;
    }
    void* grown = raster::reallocate(list.items, static_cast<std::size_t>(bytes));
    if (grown == nullptr) return kNoMemory;
    list.items = static_cast<std::uint8_t*>(grown);
    list.capacity = static_cast<std::int32_t>(capacity);
  }
  std::memcpy(list.items + std::size_t(list.count) * std::size_t(list.itemSize), item, std::size_t(itemSize));
  return list.count++;
}

// The pointer leads into the list's block and holds only until an append that grows the list.
const void* listItem(const KernelList& list, std::int32_t index) noexcept {
  if (list.signature != kListSignature || index < 0 || index >= list.count) return nullptr;
  return list.items + std::size_t(index) * std::size_t(list.itemSize);
}

void destroyList(KernelList& list) noexcept {
  if (list.signature == kListSignature) raster::release(list.items);
  // Clearing the signature makes a second destroy free nothing.
  list = KernelList{};
}

}  // namespace svgfilter::vector

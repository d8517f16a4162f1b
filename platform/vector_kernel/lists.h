// The kernel's growable lists of fixed-size items.
#pragma once

#include <cstdint>

namespace svgfilter::vector {

// The signature word every list operation expects.
inline constexpr std::uint32_t kListSignature = 0x5453494C;  // "LIST"

struct KernelList {
  std::uint32_t signature;  // kListSignature while the list exists
  std::int32_t itemSize;    // bytes per item
  std::int32_t growth;      // items added when the list is full
  std::int32_t count;       // items held
  std::int32_t capacity;    // items that fit
  std::uint8_t* items;      // count * itemSize bytes, or null
};

// Sets up an empty list (kMissing for a non-positive size or growth, or a
// wrong signature).
std::int32_t createList(KernelList& list, std::int32_t itemSize, std::int32_t growth,
                        std::uint32_t signature) noexcept;
// Appends a copy of `item` (`itemSize` bytes, the list's): the item's index
// (0 and up), kNoMemory (the list unchanged) or kMissing.
std::int32_t appendToList(KernelList& list, const void* item, std::int32_t itemSize) noexcept;
// The item at `index`, or null outside the list.
const void* listItem(const KernelList& list, std::int32_t index) noexcept;
// Frees the items; the list must be created again before use.
void destroyList(KernelList& list) noexcept;

}  // namespace svgfilter::vector

// The drawing handle: 973 bytes (32-bit layout) that the caller allocates
// zero-filled, for instance from raster::allocate(sizeof(VectorHandle)), and
// hands to initDrawing. The caller reads and writes the destination
// rectangle, the render flag and the mode word directly (by value: the
// record is packed, so the mode word, the render flag and the pointer are
// unaligned and must not be bound to references); the kernel keeps the
// drawing behind `drawing`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace svgfilter::vector {

struct Drawing;

// The mode word while a drawing is created or converted.
inline constexpr std::int32_t kDrawingCreateMode = 0x2002;
// The render flag that turns anti-aliasing off.
inline constexpr std::int32_t kRenderAliased = 1;

// A rectangle in device pixels: right and bottom are exclusive.
struct DeviceRect {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;
  std::int32_t bottom;
};

#pragma pack(push, 1)
struct VectorHandle {
  std::uint32_t signature;         //   0: kHandleSignature while a drawing is attached
  std::uint8_t reserved4[12];      //   4
  DeviceRect destination;          //  16: where paint puts the drawing
  std::uint8_t reserved32[485];    //  32
  std::int32_t renderFlag;         // 517: kRenderAliased, or 0
  std::uint8_t reserved521[428];   // 521
  std::int32_t mode;               // 949: the caller's; the kernel never changes it
  Drawing* drawing;                // 953: the kernel's drawing, null when released
  std::uint8_t reserved957[16];    // 957
};
#pragma pack(pop)

inline constexpr std::uint32_t kHandleSignature = 0x56444857;  // "WHDV"

static_assert(std::is_standard_layout_v<VectorHandle>);
static_assert(offsetof(VectorHandle, destination) == 16);
static_assert(offsetof(VectorHandle, renderFlag) == 517);
static_assert(offsetof(VectorHandle, mode) == 949);
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(VectorHandle) == 973);
#endif

// Attaches a new empty drawing (one layer named "0", current; combine mode
// kCombineReplace) to a handle that has none; the mode word is kept, the
// destination rectangle and render flag are cleared. kOk, kNoMemory, or
// kMissing when the handle already holds a drawing.
std::int32_t initDrawing(VectorHandle& handle) noexcept;

// Frees the drawing and everything it holds; the handle can be initialised
// again. Releasing a handle without a drawing does nothing.
void releaseDrawing(VectorHandle& handle) noexcept;

}  // namespace svgfilter::vector

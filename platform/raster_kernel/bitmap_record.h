// The raster kernel's bitmap record, which is also the layout of the host's
// bitmap. Offsets in the comments are those of the 32-bit layout the host
// speaks; on 64-bit the same fields follow in the same order with pointers of
// natural width. The host reads height (16) and bytesPerRow (24) and owns the
// fields at 52, 72 and 76, which the library only copies.
//
// Pixels are 24-bit blue-green-red, rows padded to 4 bytes and stored
// bottom-up as in a device-independent bitmap: row number 0 is the bottom row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace svgfilter::raster {

class DeviceContext;

struct BitmapRecord {
  std::int32_t structSize;       //   0: sizeof(BitmapRecord) once described
  std::int32_t flags;            //   4: kBitmapOwnsPixels
  std::int32_t reserved8;        //   8
  std::int32_t width;            //  12: pixels per row
  std::int32_t height;           //  16: rows
  std::int32_t bitsPerPixel;     //  20: 24
  std::int32_t bytesPerRow;      //  24: ((bitsPerPixel * width + 31) / 32) * 4
  std::int32_t bottomUp;         //  28: 1, rows stored bottom-up
  std::int32_t reserved32[3];    //  32
  std::int32_t accessCount;      //  44: open accesses to the pixels
  std::int32_t reserved48;       //  48
  std::int32_t field52;          //  52: the host's; copied from the host's bitmap by a render
  std::uint32_t imageSize;       //  56: bytesPerRow * height
  std::int32_t reserved60;       //  60
  std::uint8_t* pixels;          //  64: bytesPerRow * height bytes, or null
  DeviceContext* context;        //  68: the device context drawing on the pixels, or null
  std::int32_t field72;          //  72: the host's; set by a render from the load request
  std::int32_t field76;          //  76: the host's; set by a render from the load request
  std::uint8_t reserved80[84];   //  80
};

inline constexpr std::int32_t kBitmapOwnsPixels = 1;

static_assert(std::is_standard_layout_v<BitmapRecord>);
static_assert(std::is_trivially_copyable_v<BitmapRecord>);
#if UINTPTR_MAX == 0xFFFFFFFFu
static_assert(sizeof(BitmapRecord) == 164);
static_assert(offsetof(BitmapRecord, height) == 16);
static_assert(offsetof(BitmapRecord, bytesPerRow) == 24);
static_assert(offsetof(BitmapRecord, field52) == 52);
static_assert(offsetof(BitmapRecord, pixels) == 64);
static_assert(offsetof(BitmapRecord, field72) == 72);
static_assert(offsetof(BitmapRecord, field76) == 76);
#endif

}  // namespace svgfilter::raster

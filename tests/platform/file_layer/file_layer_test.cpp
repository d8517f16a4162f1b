/*
 * Runs image files and memory blocks through the decoder and the PNG writers, and compares pixels,
 * sizes and result codes. Decoded images land in a 24-bit bitmap record whose rows are stored
 * bottom first in blue, green, red order; OwnedBitmap hides that order and frees the pixels. Round
 * trips encode a known bitmap and decode it again. The refusal tests damage small fixtures in
 * memory and check that no pixels are left in the record.
 */
#include "platform/file_layer/file_layer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "platform/file_layer/png_row_writer.h"
#include "platform/raster_kernel/bitmap.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"

namespace svgfilter::filelayer {
namespace {

namespace fs = std::filesystem;
using raster::BitmapRecord;

std::u16string fixture(const char* name) {
  return win32::utf8ToUtf16((fs::path(SVGFILTER_TEST_DATA) / "fixtures" / "images" / name).string());
}

std::vector<std::uint8_t> readBytes(const std::u16string& path) {
  std::ifstream in(win32::utf16ToUtf8(path), std::ios::binary);
  // The empty braces stand for the end-of-stream iterator. A file that cannot be opened yields an
  // empty vector, not an error.
  return {std::istreambuf_iterator<char>(in), {}};
}

// A bitmap freed at the end of the test.
struct OwnedBitmap {
  ~OwnedBitmap() { raster::freePixels(record); }
  // The (blue, green, red) pixel at column x of the image's row y, y = 0 the top.
  std::array<int, 3> pixel(int x, int y) const {
    // The top row is stored last. In a bitmap 2 high with 12 bytes per row, y = 0 reads from
    // offset 12 and y = 1 from offset 0.
    const std::uint8_t* p = record.pixels + std::size_t(record.height - 1 - y) * record.bytesPerRow + 3 * x;
    return {p[0], p[1], p[2]};
  }
  // Starts zeroed, so pixels is null until a load or an allocation sets it.
  BitmapRecord record{};
};

TEST(FileLayer, DecodesPngIntoBottomUpBlueGreenRed) {
  OwnedBitmap bitmap;
  ASSERT_EQ(loadImageFile(fixture("rgb_3x2.png").c_str(), bitmap.record, sizeof(BitmapRecord), 0), kOk);
  EXPECT_EQ(bitmap.record.width, 3);
  EXPECT_EQ(bitmap.record.height, 2);
  EXPECT_EQ(bitmap.record.bitsPerPixel, 24);
  // Three pixels take 9 bytes, padded to the next multiple of four.
  EXPECT_EQ(bitmap.record.bytesPerRow, 12);
  // Red, because the order is blue, green, red.
  EXPECT_EQ(bitmap.pixel(0, 0), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(bitmap.pixel(1, 0), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(bitmap.pixel(2, 0), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(bitmap.pixel(0, 1), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(bitmap.pixel(2, 1), (std::array<int, 3>{128, 128, 128}));
}

TEST(FileLayer, ComposesTransparentPixelsOntoWhite) {
  OwnedBitmap bitmap;
  ASSERT_EQ(loadImageFile(fixture("rgba_2x1.png").c_str(), bitmap.record, sizeof(BitmapRecord), 0), kOk);
  EXPECT_EQ(bitmap.pixel(0, 0), (std::array<int, 3>{0, 0, 255}));
  // The 24-bit result has no alpha channel, so transparency is settled while loading and this
  // pixel comes out white.
  EXPECT_EQ(bitmap.pixel(1, 0), (std::array<int, 3>{255, 255, 255}));
}

TEST(FileLayer, DecodesJpegFromMemory) {
  const std::vector<std::uint8_t> jpeg = readBytes(fixture("orange_16x8.jpg"));
  OwnedBitmap bitmap;
  ASSERT_EQ(loadImageMemory(jpeg.data(), jpeg.size(), bitmap.record, sizeof(BitmapRecord), 0), kOk);
  EXPECT_EQ(bitmap.record.width, 16);
  EXPECT_EQ(bitmap.record.height, 8);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{15, 7}, std::pair{8, 3}}) {
    const std::array<int, 3> bgr = bitmap.pixel(x, y);
    // JPEG is lossy, so each channel may be off by up to 4 from the plain orange.
    EXPECT_NEAR(bgr[0], 0, 4);
    EXPECT_NEAR(bgr[1], 128, 4);
    EXPECT_NEAR(bgr[2], 255, 4);
  }
}

TEST(FileLayer, PngEncodeThenDecodeGivesTheSamePixels) {
  OwnedBitmap source;
  ASSERT_EQ(raster::describeBitmap(source.record, sizeof(BitmapRecord), 5, 3, 24), kOk);
  ASSERT_EQ(raster::allocatePixels(source.record, 1), kOk);
  // Multiples of 7 repeat modulo 256 only after 256 steps, so the 48 bytes of this bitmap all
  // differ and a swapped pixel or row would show. Byte 37 is the first to wrap: 259 becomes 3.
  for (std::uint32_t i = 0; i < source.record.imageSize; ++i) source.record.pixels[i] = std::uint8_t(i * 7);

  std::size_t length = 0;
  // A call without a buffer is the way to ask for the size: it answers kBufferTooSmall and still
  // sets length.
  EXPECT_EQ(savePngMemory(nullptr, 0, length, source.record, kFormatPng), kBufferTooSmall);
  const std::size_t needed = length;
  ASSERT_GT(needed, 8u);
  // One byte short is the closest case that must fail, and it must report the same length as
  // before.
  std::vector<std::uint8_t> tooSmall(needed - 1);
  EXPECT_EQ(savePngMemory(tooSmall.data(), tooSmall.size(), length, source.record, kFormatPng), kBufferTooSmall);
  EXPECT_EQ(length, needed);
  std::vector<std::uint8_t> png(needed);
  ASSERT_EQ(savePngMemory(png.data(), png.size(), length, source.record, kFormatPng), kOk);
  EXPECT_EQ(length, needed);
  std::size_t unused = 0;
  // Buffer and bitmap are those that just worked, so the format number alone causes the refusal.
  EXPECT_EQ(savePngMemory(png.data(), png.size(), unused, source.record, 76), kMissing);

  OwnedBitmap decoded;
  ASSERT_EQ(loadImageMemory(png.data(), length, decoded.record, sizeof(BitmapRecord), 0), kOk);
  ASSERT_EQ(decoded.record.width, 5);
  ASSERT_EQ(decoded.record.height, 3);
  for (int y = 0; y < 3; ++y) {
    // Comparing by pixel leaves out the padding byte at the end of each 16-byte row, which a PNG
    // does not carry.
    for (int x = 0; x < 5; ++x) EXPECT_EQ(decoded.pixel(x, y), source.pixel(x, y)) << x << "," << y;
  }
}

TEST(FileLayer, SavesPngFiles) {
  OwnedBitmap source;
  ASSERT_EQ(loadImageFile(fixture("rgb_3x2.png").c_str(), source.record, sizeof(BitmapRecord), 0), kOk);
  // The name holds a space and a letter outside ASCII, written as its two UTF-8 bytes, so the path
  // conversion is tested as well.
  const std::u16string path = win32::utf8ToUtf16((fs::path(SVGFILTER_TEST_OUTPUT) / "saved \xC3\xA9.png").string());
  ASSERT_EQ(savePngFile(path.c_str(), source.record, kFormatPng, 24), kOk);
  OwnedBitmap reloaded;
  ASSERT_EQ(loadImageFile(path.c_str(), reloaded.record, sizeof(BitmapRecord), 0), kOk);
  EXPECT_EQ(reloaded.pixel(1, 0), (std::array<int, 3>{0, 255, 0}));
  const std::u16string unwritable = u"/no/such/folder/x.png";
  EXPECT_EQ(savePngFile(unwritable.c_str(), source.record, kFormatPng, 24), kOpenFailed);
}

TEST(FileLayer, WritesAPngRowByRowTopFirst) {
  const std::u16string path = win32::utf8ToUtf16((fs::path(SVGFILTER_TEST_OUTPUT) / "rows.png").string());
  PngRowWriter writer;
  ASSERT_EQ(writer.open(path.c_str(), 2, 3), kOk);
  for (std::uint8_t row = 0; row < 3; ++row) {
    // The row number is the blue of the first pixel and the green of the second, so the decoded
    // image shows both the row order and the channel order.
    const std::uint8_t pixels[6] = {row, 0, 0, 0, row, 0};
    ASSERT_EQ(writer.writeRow(pixels), kOk);
  }
  // The image was opened with three rows. The refused fourth does not spoil it: finish still
  // succeeds and the file decodes.
  EXPECT_EQ(writer.writeRow(std::array<std::uint8_t, 6>{}.data()), kWriteError);  // one row too many
  ASSERT_EQ(writer.finish(), kOk);
  OwnedBitmap decoded;
  ASSERT_EQ(loadImageFile(path.c_str(), decoded.record, sizeof(BitmapRecord), 0), kOk);
  EXPECT_EQ(decoded.record.height, 3);
  for (int y = 0; y < 3; ++y) {
    EXPECT_EQ(decoded.pixel(0, y), (std::array<int, 3>{y, 0, 0}));
    EXPECT_EQ(decoded.pixel(1, y), (std::array<int, 3>{0, y, 0}));
  }
}

TEST(FileLayer, APngRowWriterRefusesBadSizesAndPaths) {
  PngRowWriter noSize;
  EXPECT_EQ(noSize.open(u"/tmp/never.png", 0, 3), kMissing);
  PngRowWriter nowhere;
  EXPECT_EQ(nowhere.open(u"/no/such/folder/x.png", 2, 2), kOpenFailed);
  PngRowWriter unfinished;
  const std::u16string path = win32::utf8ToUtf16((fs::path(SVGFILTER_TEST_OUTPUT) / "short.png").string());
  ASSERT_EQ(unfinished.open(path.c_str(), 1, 2), kOk);
  EXPECT_EQ(unfinished.finish(), kWriteError);  // rows missing; the destructor still cleans up
}

TEST(FileLayer, RefusesCorruptAndForeignDataWithoutPixels) {
  // The 78-byte fixture cut inside its image data.
  std::vector<std::uint8_t> truncated = readBytes(fixture("rgb_3x2.png"));
  ASSERT_EQ(truncated.size(), 78u);
  truncated.resize(58);
  std::vector<std::uint8_t> badJpeg = readBytes(fixture("orange_16x8.jpg"));
  badJpeg.resize(40);
  std::vector<std::uint8_t> noise(4096);
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (auto& byte : noise) byte = std::uint8_t(random());
  std::vector<std::uint8_t> pngNoise = noise;
  // Sixteen bytes cover the PNG signature and the length and type of the header chunk. The width,
  // the height and all that follows are noise.
  std::copy_n(readBytes(fixture("rgb_3x2.png")).begin(), 16, pngNoise.begin());
  const std::uint8_t gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};

  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"truncated PNG", truncated},          {"truncated JPEG", badJpeg},
      {"random bytes", noise},               {"PNG header then noise", pngNoise},
      {"GIF", {std::begin(gif), std::end(gif)}}, {"empty", {}},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    BitmapRecord bitmap{};
    // The empty case passes a size of 0, possibly with a null pointer, and must get the same
    // answer as damaged data.
    EXPECT_EQ(loadImageMemory(bytes.data(), bytes.size(), bitmap, sizeof(BitmapRecord), 0), kUnsupportedImage);
    EXPECT_EQ(bitmap.pixels, nullptr);
  }
}

TEST(FileLayer, RefusesImagesOverTheSizeLimitBeforeDecoding) {
  // A PNG header claiming 20000 x 20000 pixels (400 megapixels).
  std::vector<std::uint8_t> png = readBytes(fixture("rgb_3x2.png"));
  // Writes the highest byte first, as PNG stores its numbers: 20000 is 0x4E20 and becomes 00 00 4E
  // 20.
  const auto setBigEndian = [&](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) png[at + i] = std::uint8_t(value >> (24 - 8 * i));
  };
  // The width lies at byte 16, after the 8-byte signature and the chunk's length and type, and the
  // height follows at byte 20.
  setBigEndian(16, 20000);
  setBigEndian(20, 20000);
  // The header's CRC covers type and data (bytes 12 to 28).
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 12; i < 29; ++i) {
    crc ^= png[i];
    // Bitwise CRC-32, lowest bit first. Subtracting the low bit from 0 gives a mask of all ones or
    // all zeros, so the polynomial is applied only when that bit is set.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  // The checksum is stored inverted right behind the header data. With the old one left in place
  // the header would count as corrupt, and the size limit might not be what refuses the file.
  setBigEndian(29, ~crc);
  BitmapRecord bitmap{};
  EXPECT_EQ(loadImageMemory(png.data(), png.size(), bitmap, sizeof(BitmapRecord), 0), kImageTooLarge);
  EXPECT_EQ(bitmap.pixels, nullptr);
}

TEST(FileLayer, RefusesBadRequests) {
  BitmapRecord bitmap{};
  // The fixture can be read, so the refusal comes from the record size of 100, which is not that
  // of BitmapRecord.
  EXPECT_EQ(loadImageFile(fixture("rgb_3x2.png").c_str(), bitmap, 100, 0), kMissing);
  // Here the record size is right and only the last argument differs from the 0 used by the loads
  // that succeed.
  EXPECT_EQ(loadImageFile(fixture("rgb_3x2.png").c_str(), bitmap, sizeof(BitmapRecord), 8), kMissing);
  EXPECT_EQ(loadImageFile(fixture("absent.png").c_str(), bitmap, sizeof(BitmapRecord), 0), kOpenFailed);
}

}  // namespace
}  // namespace svgfilter::filelayer

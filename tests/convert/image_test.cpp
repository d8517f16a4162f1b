// The image element end to end: embedded PNG and JPEG data, files beside the
// document, the external-image policy, placement under matrices, and an
// allocation-failure sweep over a document with images and uses.
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "convert/external_image_policy.h"
#include "platform/raster_kernel/files.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "tests/convert/load_support.h"
#include "tests/support/reference_image.h"

namespace svgfilter::convert::testing {
namespace {

namespace fs = std::filesystem;
using vector::KernelPoint;

const fs::path kImages = fs::path(SVGFILTER_TEST_DATA) / "fixtures" / "images";
// LoadedDrawing writes its documents here, so this is the document folder.
const fs::path kDocumentFolder = fs::path(SVGFILTER_TEST_OUTPUT);

// Binary mode keeps the bytes unchanged. A file that cannot be opened yields an empty string and
// no error here, so a missing fixture shows up later as a failed load.
std::string fileBytes(const fs::path& path) {
  std::stringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

// Three bytes at a time are packed into 24 bits and cut into four digits of six bits. With `left`
// bytes remaining, left + 1 digits carry data and the rest are padding. A single byte 0x4D gives
// the values 19 and 16, so the text is "TQ==".
std::string base64(const std::string& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // Going through an unsigned byte matters where char is signed: 0xFF would otherwise extend to
    // all ones and spoil the digits of its neighbours.
    std::uint32_t group = std::uint32_t(std::uint8_t(bytes[i])) << 16;
    if (left > 1) group |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
    if (left > 2) group |= std::uint8_t(bytes[i + 2]);
    for (std::size_t k = 0; k < 4; ++k) text += k <= left ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

std::string dataHref(const char* mediaType, const std::string& bytes) {
  return std::string("data:") + mediaType + ";base64," + base64(bytes);
}

// The href is put into the attribute as it stands, so it must not contain characters that XML
// would need escaped. The default geometry is stored as the corners (10, -20) and (40, -60).
std::string imageElement(const std::string& href, const char* geometry = "x=\"10\" y=\"20\" width=\"30\" height=\"40\"") {
  return std::string("<image ") + geometry + " xlink:href=\"" + href + "\"/>";
}

void expectPoint(const KernelPoint& point, double x, double y) {
  EXPECT_NEAR(point.x, x, 1e-9);
  EXPECT_NEAR(point.y, y, 1e-9);
}

// The first bytes of the pixel data are checked as blue, green, red of the bottom-left pixel, so
// the test covers channel order and row order as well as decoding.
TEST(Images, EmbeddedPngAndJpegDataBecomeImageObjects) {
  struct Case {
    const char* file;
    const char* mediaType;
    std::int32_t width, height;
    std::uint8_t blue, green, red;  // the bottom-left pixel
  };
  const Case cases[] = {
      {"rgb_3x2.png", "image/png", 3, 2, 255, 255, 255},
      {"orange_16x8.jpg", "image/jpeg", 16, 8, 0, 128, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    LoadedDrawing drawing(imageElement(dataHref(c.mediaType, fileBytes(kImages / c.file))));
    ASSERT_EQ(drawing.result(), kOk);
    const auto images = drawing.objectsOfKind(vector::kImageKind);
    ASSERT_EQ(images.size(), 1u);
    const vector::ImageRecord& image = images[0].record.image;
    EXPECT_EQ(image.header.size, std::int32_t(sizeof(vector::ImageRecord)));
    EXPECT_EQ(image.header.flags, 0);
    EXPECT_EQ(image.bitmapBlockSize, 168);
    expectPoint(image.corner1, 10, -20);
    expectPoint(image.corner2, 40, -60);
    ASSERT_EQ(image.bitmap.width, c.width);
    ASSERT_EQ(image.bitmap.height, c.height);
    // This must be fatal, because the lines below read through the pointer.
    ASSERT_NE(image.bitmap.pixels, nullptr);
    // The tolerance allows for JPEG being lossy: a decoded colour can be a few levels away from
    // the one that was encoded.
    EXPECT_NEAR(image.bitmap.pixels[0], c.blue, 4);
    EXPECT_NEAR(image.bitmap.pixels[1], c.green, 4);
    EXPECT_NEAR(image.bitmap.pixels[2], c.red, 4);
  }
}

// Bad data inside the document fails the whole load. That differs from a file that holds no image,
// which is left out while the load still succeeds.
TEST(Images, DataTheFileLayerCannotDecodeFailsTheLoadWithItsCode) {
  LoadedDrawing drawing(imageElement(dataHref("image/png", "not an image at all")));
  EXPECT_EQ(drawing.result(), kUnsupportedImage);
}

// The percentage is not resolved against a viewport: "50%" simply becomes 50 units. The missing x
// and y place the first corner at the origin.
TEST(Images, APercentageWidthIsPlacedByItsNumber) {
  LoadedDrawing drawing(
      imageElement(dataHref("image/png", fileBytes(kImages / "rgb_3x2.png")), "width=\"50%\" height=\"10\""));
  const auto images = drawing.objectsOfKind(vector::kImageKind);
  ASSERT_EQ(images.size(), 1u);
  expectPoint(images[0].record.image.corner1, 0, 0);
  expectPoint(images[0].record.image.corner2, 50, -10);
}

// An image record has only two corners. Scaling and moving map them directly, so (30, 10) under
// the first case goes to (60, 20) and then (65, 26), and a mirrored image keeps its second corner
// to the left of the first. A turn or a skew cannot be stored this way, so the box around the four
// mapped corners is used.
TEST(Images, TheMatrixMovesTheCornersAndATurnTakesTheBoundingBox) {
  struct Case {
    const char* transform;
    double x1, y1, x2, y2;
  };
  const Case cases[] = {
      {"translate(5 6) scale(2)", 5, -6, 65, -26},
      {"scale(-1 1)", 0, 0, -30, -10},       // mirrored, as the matrix says
      {"rotate(90)", -10, 0, 0, -30},        // the box of (0 0) (0 30) (-10 30) (-10 0)
      {"skewX(45)", 0, 0, 40, -10},          // the box of (0 0) (30 0) (40 10) (10 10)
  };
  const std::string data = dataHref("image/png", fileBytes(kImages / "rgb_3x2.png"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transform);
    LoadedDrawing drawing("<g transform=\"" + std::string(c.transform) + "\">" +
                          imageElement(data, "width=\"30\" height=\"10\"") + "</g>");
    const auto images = drawing.objectsOfKind(vector::kImageKind);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].record.image.corner1.x, c.x1, 1e-9);
    EXPECT_NEAR(images[0].record.image.corner1.y, c.y1, 1e-9);
    EXPECT_NEAR(images[0].record.image.corner2.x, c.x2, 1e-9);
    EXPECT_NEAR(images[0].record.image.corner2.y, c.y2, 1e-9);
  }
}

// The drawn image has no flags of its own. Its clip comes from the outline object before it and
// the one after it, so their order around the image matters.
TEST(Images, AnImageInDefsIsHiddenAndAClippedOneIsDrawnUnderItsClip) {
  const std::string data = dataHref("image/png", fileBytes(kImages / "rgb_3x2.png"));
  LoadedDrawing drawing("<defs>" + imageElement(data) + "</defs><clipPath id=\"c\"><rect width=\"5\" height=\"5\"/></clipPath>" +
                        "<image width=\"9\" height=\"9\" clip-path=\"url(#c)\" xlink:href=\"" + data + "\"/>");
  ASSERT_EQ(drawing.result(), kOk);
  const auto objects = drawing.objects();
  ASSERT_EQ(objects.size(), 5u);  // hidden image, clip path's rect, outline, image, clip end
  EXPECT_EQ(objects[0].record.header.flags, vector::kHiddenFlag);
  EXPECT_EQ(objects[2].record.header.flags & vector::kClipOutlineFlag, vector::kClipOutlineFlag);
  EXPECT_EQ(objects[3].descriptor.kind, vector::kImageKind);
  EXPECT_EQ(objects[3].record.header.flags, 0);
  EXPECT_EQ(objects[4].record.header.flags & vector::kClipOutlineFlag, vector::kClipOutlineFlag);
}

// Files around the document's folder, made once: images inside it and below
// it, one outside it, links that stay inside or escape, a pipe, a folder and
// a file that is no image.
class ImageFiles : public ::testing::Test {
 protected:
  // CTest runs the cases of this suite in parallel processes over the same
  // folder, so every file is put in place atomically (written under a name
  // of its own, then renamed), and one that is there already stays.
  static void SetUpTestSuite() {
    const fs::path png = kImages / "rgb_3x2.png";
    fs::create_directories(kDocumentFolder / "images_below");
    place(kDocumentFolder / "images_beside.png", [&](const fs::path& at) { fs::copy_file(png, at); });
    place(kDocumentFolder / "images_below" / "inner.png", [&](const fs::path& at) { fs::copy_file(png, at); });
    place(outside(), [&](const fs::path& at) { fs::copy_file(png, at); });
    place(kDocumentFolder / "images_corrupt.png", [](const fs::path& at) { std::ofstream(at) << "no image"; });
    // The target is made absolute and free of links, so this link resolves to the outside file
    // wherever it is followed from. The name itself lies inside the folder, which means only
    // resolving the link reveals that it escapes.
    place(kDocumentFolder / "images_escape.png",
          [](const fs::path& at) { fs::create_symlink(fs::canonical(outside()), at); });
    // A relative target is resolved from the link's own folder, so this one stays inside.
    place(kDocumentFolder / "images_link.png", [](const fs::path& at) { fs::create_symlink("images_beside.png", at); });
    const fs::path pipe = kDocumentFolder / "images_pipe.png";
    // A pipe left by an earlier run or made by a parallel process is just as good, so an existing
    // one counts as success.
    ASSERT_TRUE(::mkfifo(pipe.c_str(), 0600) == 0 || errno == EEXIST);
  }

  static fs::path outside() { return kDocumentFolder.parent_path() / "images_outside.png"; }

  // The maker gets a temporary name beside the target, so the rename stays within one folder and
  // other processes see either no change or a finished file. The process id keeps parallel
  // processes from sharing a temporary name.
  template <typename Make>
  static void place(const fs::path& path, Make make) {
    const fs::path staged = path.string() + ".staged" + std::to_string(::getpid());
    // A leftover from a run that had the same process id would make the copy or the link creation
    // throw.
    fs::remove(staged);
    make(staged);
    fs::rename(staged, path);
  }

  static std::string inFolder(const char* name) { return fs::canonical(kDocumentFolder).string() + "/" + name; }
};

TEST_F(ImageFiles, OnlyRegularFilesInTheDocumentsFolderOrBelowAreLoaded) {
  struct Case {
    std::string href;
    bool loaded;
  };
  // The accepted names cover a scheme in capitals, the host localhost and an escaped underscore
  // (%5F). Among the refused ones, /dev/zero has no end and opening a pipe for reading can wait
  // for a writer, so a regression there may hang instead of failing.
  const Case cases[] = {
      // Inside the folder, by relative and absolute names and file: URLs.
      {"images_beside.png", true},
      {"images_below/inner.png", true},
      {"images_below/../images_beside.png", true},
      {"images_link.png", true},
      {inFolder("images_beside.png"), true},
      {"file://" + inFolder("images_beside.png"), true},
      {"file://localhost" + inFolder("images%5Fbeside.png"), true},
      {"FILE:images_beside.png", true},
      // Left out like a missing file.
      {"images_missing.png", false},
      {"images_corrupt.png", false},
      {"../images_outside.png", false},
      {fs::canonical(outside()).string(), false},
      {"images_escape.png", false},
      {"/etc/passwd", false},
      {"/dev/zero", false},
      {"images_pipe.png", false},
      {"images_below", false},
      {"", false},
      {"file://elsewhere" + inFolder("images_beside.png"), false},
      {"http://example.com/images_beside.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.href);
    LoadedDrawing drawing(imageElement(c.href) + "<rect width=\"1\" height=\"1\"/>");
    // A refused or missing file is not an error: the load succeeds and the image is just absent.
    ASSERT_EQ(drawing.result(), kOk);
    const auto images = drawing.objectsOfKind(vector::kImageKind);
    ASSERT_EQ(images.size(), c.loaded ? 1u : 0u);
    if (c.loaded) {
      EXPECT_EQ(images[0].record.image.bitmap.width, 3);
    }
    EXPECT_EQ(drawing.objectsOfKind(vector::kRectangleKind).size(), 1u);  // the walk goes on
  }
}

// A refusal is reported as success with an empty name, so callers have to look at the name and not
// only at the code. The second call uses "/" as its folder, which contains every absolute path, so
// the escaped NUL is what gets that name refused.
TEST(ImagePolicy, WithoutADocumentFolderNoFileIsResolved) {
  std::u16string file;
  EXPECT_EQ(resolveImageFile("images_beside.png", "", file), kOk);
  EXPECT_TRUE(file.empty());
  EXPECT_EQ(resolveImageFile("file:///etc/passwd%00.png", "/", file), kOk);
  EXPECT_TRUE(file.empty());  // an escaped NUL would cut the name short
}

// A name with a folder gives that folder, a bare name gives ".", and having neither a name nor an
// open file gives an empty string.
TEST(ImagePolicy, TheDocumentFolderComesFromItsNameOrItsOpenFile) {
  std::string folder;
  EXPECT_EQ(documentFolderOf(u"/some/where/doc.svg", -1, folder), kOk);
  EXPECT_EQ(folder, "/some/where");
  EXPECT_EQ(documentFolderOf(u"doc.svg", -1, folder), kOk);
  EXPECT_EQ(folder, ".");
  EXPECT_EQ(documentFolderOf(nullptr, -1, folder), kOk);
  EXPECT_EQ(folder, "");

  const fs::path document = kDocumentFolder / "images_folder_probe.svg";
  std::ofstream(document) << "<?xml version=\"1.0\"?><svg/>";
  const std::u16string name = win32::utf8ToUtf16(document.string());
  const std::int32_t file = raster::openFile(name.c_str(), raster::FileMode::kReadOnly);
  ASSERT_GE(file, 0);
  EXPECT_EQ(documentFolderOf(nullptr, file, folder), kOk);
  // The file is closed before the skip below, because GTEST_SKIP returns from the test and would
  // leave it open.
  raster::closeFile(file);
  if (!fs::exists("/proc/self/fd")) GTEST_SKIP() << "the system does not show open files' paths";
  // The path taken from an open file has its links resolved, so it is compared with the canonical
  // form of the folder.
  EXPECT_EQ(fs::path(folder), fs::canonical(kDocumentFolder));
}

// The second image turns about (76, 78), which is its own centre: 60 + 32 / 2 and 70 + 16 / 2. It
// therefore tilts in place, and the painted result shows how a turned image is fitted to its
// bounding box.
TEST(Images, AnEmbeddedImageMatchesItsReference) {
  const std::string document =
      "<?xml version=\"1.0\"?><svg viewBox=\"0 0 100 100\" xmlns=\"http://www.w3.org/2000/svg\">"
      "<rect x=\"5\" y=\"5\" width=\"90\" height=\"90\" fill=\"none\" stroke=\"black\"/>"
      "<image x=\"10\" y=\"20\" width=\"60\" height=\"40\" xlink:href=\"" +
      dataHref("image/png", fileBytes(kImages / "rgb_3x2.png")) +
      "\"/>"
      "<image x=\"60\" y=\"70\" width=\"32\" height=\"16\" transform=\"rotate(-10 76 78)\" xlink:href=\"" +
      dataHref("image/jpeg", fileBytes(kImages / "orange_16x8.jpg")) + "\"/></svg>";
  LoadedDrawing drawing(document);
  ASSERT_EQ(drawing.result(), kOk);
  EXPECT_TRUE(svgfilter::testing::matchesReference(drawing.paint(100, 100), SVGFILTER_TEST_DATA,
                                                   "convert/embedded_image", SVGFILTER_TEST_OUTPUT));
}

// The fixture is needed because the symbol refers to a file that its setup creates. The document
// also nests a use inside a group that is itself used, and refers to an element defined further
// down, so the failures reach those paths too.
TEST_F(ImageFiles, EveryAllocationFailureOfALoadWithImagesAndUsesIsNoMemoryAndLeaksNothing) {
  const std::string document =
      "<?xml version=\"1.0\"?><svg viewBox=\"0 0 100 100\">"
      "<defs><symbol id=\"s\" viewBox=\"0 0 10 10\"><circle cx=\"5\" cy=\"5\" r=\"4\"/>" +
      imageElement("images_beside.png") +
      "</symbol><g id=\"g\" transform=\"rotate(5)\"><rect width=\"3\" height=\"3\"/><use xlink:href=\"#s\"/></g></defs>"
      "<use xlink:href=\"#g\" x=\"10\"/><use xlink:href=\"#s\" width=\"20\" height=\"20\"/>" +
      imageElement(dataHref("image/png", fileBytes(kImages / "rgb_3x2.png"))) + "<use xlink:href=\"#later\"/>" +
      "<g id=\"later\"><polyline points=\"0 0 5 5 10 0\"/></g></svg>";
  std::int32_t result = kNoMemory;
  // The loop stops at the first load that does not run out of memory, which has to be a complete
  // success.
  for (std::int64_t n = 1; result == kNoMemory; ++n) {
    LoadedDrawing drawing(document, n);
    result = drawing.result();
    if (result != kOk) {
      EXPECT_EQ(result, kNoMemory) << "allocation " << n;
    }
  }
  EXPECT_EQ(result, kOk);
}

}  // namespace
}  // namespace svgfilter::convert::testing

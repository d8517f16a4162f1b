// Raster images: embedded as Base64 PNG data, or written as PNG files into a
// folder beside the document.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "platform/file_layer/file_layer.h"
#include "platform/raster_kernel/bitmap.h"
#include "svgfilter/result_codes.h"
#include "svgwrite/base64.h"
#include "svgwrite/image_elements.h"
#include "svgwrite/output_paths.h"
#include "tests/svgwrite/writer_fixture.h"

namespace svgfilter::svgwrite {
namespace {

using namespace testing;  // the fixture's builders

// Collects six bits per character and gives out a byte once eight are there. Characters outside
// the alphabet, such as line breaks and the = padding, are skipped, and leftover bits are dropped:
// "Zg==" gives 12 bits, so one byte "f" and four bits unused.
std::vector<std::uint8_t> decodeBase64(std::string_view text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<std::uint8_t> bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    const std::size_t value = kAlphabet.find(c);
    if (value == std::string_view::npos) continue;
    bits = (bits << 6) | static_cast<std::uint32_t>(value);
    if ((count += 6) >= 8) {
      count -= 8;
      bytes.push_back(static_cast<std::uint8_t>(bits >> count));
    }
  }
  return bytes;
}

// The blue, green, red bytes of a decoded bitmap's top-left pixel.
std::uint32_t topLeftColour(const raster::BitmapRecord& bitmap) {
  // Rows are stored from the bottom up, so the top row is the last one in memory. The result has
  // red in its lowest byte, as kRed has, so the two can be compared directly.
  const std::uint8_t* top = bitmap.pixels + std::size_t(bitmap.height - 1) * bitmap.bytesPerRow;
  return top[0] << 16 | top[1] << 8 | top[2];
}

// The rows cover all three remainders of the length divided by 3, which give no, two or one
// padding characters. The last row has bytes above 127 and needs the "/" character.
TEST(Base64Test, EncodesTheStandardVectors) {
  const std::pair<std::string_view, std::string_view> vectors[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE", "//4="}};
  for (const auto& [bytes, expected] : vectors) {
    // The buffer has exactly the computed length and is filled with "?", so a length that is too
    // large leaves marks in the result.
    std::string out(base64Length(bytes.size()), '?');
    encodeBase64({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, out.data());
    EXPECT_EQ(out, expected);
  }
}

using ImageTest = WriterTest;

// The image is defined at its size, and a nested svg places it: the corner (10, -20) maps to (10,
// 20), and the opposite corner gives 40 by 20.
TEST_F(ImageTest, AnEmbeddedImageIsDefinedOnceAndShownThroughUse) {
  setExtents(0, -100, 100, 0);
  auto picture = image(point(10, -20), point(50, -40), 3, 2, kRed);
  add(vector::kImageKind, &picture);
  releaseImage(picture);
  // Kept in a string of its own because the match results below hold iterators into it.
  const std::string objects(objectsOf(saved()));

  const std::regex shape(
      "\t<defs>\r\n"
      "\t\t<image id=\"Image001\" width=\"40\" height=\"20\" xlink:href=\"data:image/png;base64,\r\n"
      "([A-Za-z0-9+/=]+)\" />\r\n"
      "\t</defs>\r\n"
      "\t<svg version=\"1\" x=\"10\" y=\"20\" width=\"40\" height=\"20\" >\r\n"
      "\t\t<use xlink:href=\"#Image001\" />\r\n"
      "\r\n\t</svg>\r\n");
  std::smatch match;
  // regex_match needs the pattern to cover the whole text, so any extra output around the image
  // fails as well.
  ASSERT_TRUE(std::regex_match(objects, match, shape)) << objects;
  const std::vector<std::uint8_t> png = decodeBase64(match[1].str());
  raster::BitmapRecord decoded{};
  ASSERT_EQ(filelayer::loadImageMemory(png.data(), png.size(), decoded, sizeof decoded, 0), kOk);
  EXPECT_EQ(decoded.width, 3);
  EXPECT_EQ(decoded.height, 2);
  EXPECT_EQ(topLeftColour(decoded), kRed);
  raster::freePixels(decoded);
}

// The id is "Image00" followed by the number, not a number padded to a fixed width, so the tenth
// is "Image0010". The hidden fifth image takes a number like the others.
TEST_F(ImageTest, EmbeddedImagesAreNumberedAcrossTheSave) {
  setExtents(0, -100, 100, 0);
  for (int i = 0; i < 10; ++i) {
    auto picture = image(point(i, -i), point(i + 5, -i - 5), 1, 1, kBlue);
    if (i == 4) picture.header.flags = vector::kHiddenFlag;
    add(vector::kImageKind, &picture);
    releaseImage(picture);
  }
  const std::string document = saved();
  std::vector<std::string> ids;
  const std::regex id("<image id=\"(Image[0-9]+)\"");
  for (auto it = std::sregex_iterator(document.begin(), document.end(), id); it != std::sregex_iterator(); ++it) {
    ids.push_back((*it)[1]);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"Image001", "Image002", "Image003", "Image004", "Image005", "Image006",
                                           "Image007", "Image008", "Image009", "Image0010"}));
  // A hidden image stays hidden: its nested svg is not displayed.
  EXPECT_NE(document.find("<svg version=\"1\" x=\"4\" y=\"4\" width=\"5\" height=\"5\" display=\"none\" >"),
            std::string::npos);
}

// Noise does not compress, so its PNG is larger than three bytes a pixel.
TEST_F(ImageTest, AnImageThatDoesNotCompressIsEmbeddedWhole) {
  setExtents(0, -100, 100, 0);
  auto picture = image(point(0, 0), point(16, -16), 16, 16, 0);
  // A fixed seed gives the same noise in every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (std::int32_t i = 0; i < picture.bitmap.bytesPerRow * picture.bitmap.height; ++i) {
    picture.bitmap.pixels[i] = static_cast<std::uint8_t>(random());
  }
  add(vector::kImageKind, &picture);
  const std::string document = saved();
  // Skips "base64," and the line break after it, 7 + 2 = 9 characters; the data then runs up to
  // the closing quote.
  const std::size_t start = document.find("base64,\r\n") + 9;
  const std::vector<std::uint8_t> png = decodeBase64(document.substr(start, document.find('"', start) - start));
  EXPECT_GT(png.size(), 16u * 16u * 3u);
  raster::BitmapRecord decoded{};
  ASSERT_EQ(filelayer::loadImageMemory(png.data(), png.size(), decoded, sizeof decoded, 0), kOk);
  // Rows are compared one at a time, 16 pixels of 3 bytes, because the two bitmaps may have
  // different row lengths.
  for (std::int32_t row = 0; row < 16; ++row) {
    EXPECT_EQ(0, std::memcmp(decoded.pixels + row * decoded.bytesPerRow,
                             picture.bitmap.pixels + row * picture.bitmap.bytesPerRow, 16 * 3));
  }
  raster::freePixels(decoded);
  // Released only here, since the comparison above still reads the original pixels.
  releaseImage(picture);
}

using ImageFileTest = WriterTest;

// Two images of different colours share one folder named after the document. Each element refers
// to its copy there, and decoding that copy shows which picture it came from.
TEST_F(ImageFileTest, ImageFilesLandInOneFolderBesideTheDocument) {
  setExtents(0, -100, 100, 0);
  auto red = image(point(10, -10), point(30, -20), 2, 2, kRed);
  auto blue = image(point(40, -10), point(60, -20), 2, 2, kBlue);
  add(vector::kImageKind, &red);
  add(vector::kImageKind, &blue);
  releaseImage(red);
  releaseImage(blue);
  const std::string objects(objectsOf(saved("drawing.svg", 0)));

  // The groups capture the x position, the file name in the folder and the path given in desc.
  const std::regex element(
      "\t<image x=\"([0-9]+)\" y=\"10\" width=\"20\" height=\"10\" xlink:href=\"\\./drawing/(svg[A-Za-z0-9]+\\.tmp)\" >\r\n"
      "\t\t<desc>\r\n"
      "([^\r]+)\r\n"
      "\t\t</desc>\r\n"
      "\r\n\t</image>\r\n");
  std::vector<std::string> names;
  const std::uint32_t colours[] = {kRed, kBlue};
  for (auto it = std::sregex_iterator(objects.begin(), objects.end(), element); it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    const std::filesystem::path copy = directory_ / "drawing" / match[2].str();
    EXPECT_EQ(match[3].str(), (temporary_ / match[2].str()).string());  // desc names the temporary file
    EXPECT_TRUE(std::filesystem::exists(match[3].str()));
    raster::BitmapRecord decoded{};
    ASSERT_EQ(filelayer::loadImageFile(copy.u16string().c_str(), decoded, sizeof decoded, 0), kOk);
    // The number of names found so far is the index of this image, so the colours must be listed
    // in the order the objects were added.
    EXPECT_EQ(topLeftColour(decoded), colours[names.size()]);
    raster::freePixels(decoded);
    names.push_back(match[2]);
  }
  // The loop accepts any number of matches, including none, so the count is checked after it.
  ASSERT_EQ(names.size(), 2u) << objects;
  EXPECT_NE(names[0], names[1]);
}

// The failure of one image decides the result of the whole save. The rectangle added after it
// shows that no further objects are written, although the file itself is still there.
TEST_F(ImageFileTest, AFolderThatCannotBeMadeFailsTheSaveButTheDocumentIsWritten) {
  setExtents(0, -100, 100, 0);
  auto picture = image(point(10, -10), point(30, -20), 2, 2, kRed);
  add(vector::kImageKind, &picture);
  releaseImage(picture);
  const auto after = rectangle(point(1, -1), point(2, -2), noPen(), solidBrush(kRed));
  add(vector::kRectangleKind, &after);
  // Without an extension the folder would be the document itself.
  EXPECT_EQ(save("drawing", 0), kOpenFailed);
  const std::string document = readFile(directory_ / "drawing");
  EXPECT_EQ(objectsOf(document), "");  // the image and everything after it are left out
}

// Calls writeImageFile on a writer opened with the last option at 0. The reference must then lead
// to the file in the temporary folder, and no folder may appear beside the document.
TEST_F(ImageFileTest, WithoutTheImageFolderOptionTheTemporaryFileIsReferred) {
  SVGWriter writer;
  ASSERT_EQ(writer.open((directory_ / "drawing.svg").u16string(), WriterOptions{0, 1, 0}), kOk);
  const std::size_t prologue = writer.text().size();
  SaveContext context;
  // Puts the top edge at y = 0, so the picture's corner (0, 0) is written at x = 0, y = 0.
  context.maxPoint = point(100, 0);
  context.writer = &writer;
  auto picture = image(point(0, 0), point(10, -10), 1, 1, kRed);
  ASSERT_EQ(writeImageFile(context, picture), kOk);
  releaseImage(picture);
  const std::string objects(writer.text().substr(prologue));
  const std::string temporary = (temporary_ / "svg").string();
  EXPECT_TRUE(objects.starts_with("<image x=\"0\" y=\"0\" width=\"10\" height=\"10\" xlink:href=\"" + temporary))
      << objects;
  EXPECT_FALSE(std::filesystem::exists(directory_ / "drawing"));
}

// The image folder is the document path without its extension; a name that is nothing but ".svg"
// counts as having none. A reference keeps the last two parts of a path and takes its leading
// separator from the one before the folder, so "C:\out\drawing/svg1A.tmp" gives
// ".\drawing/svg1A.tmp"; with no separator there it uses "./".
TEST(OutputPathTest, FoldersAndReferencesBesideTheDocument) {
  const std::pair<std::u16string_view, std::u16string_view> folders[] = {
      {u"/out/drawing.svg", u"/out/drawing"},
      {u"/out/my.dir/drawing", u"/out/my.dir/drawing"},  // only the last component has an extension
      {u"/out/.svg", u"/out/.svg"},
      {u"C:\\out\\drawing.svg", u"C:\\out\\drawing"},
  };
  for (const auto& [path, folder] : folders) EXPECT_EQ(imageFolderFor(path), folder);
  EXPECT_EQ(relativeReference(u"/out/drawing/svg1A.tmp"), u"./drawing/svg1A.tmp");
  EXPECT_EQ(relativeReference(u"C:\\out\\drawing/svg1A.tmp"), u".\\drawing/svg1A.tmp");
  EXPECT_EQ(relativeReference(u"drawing/svg1A.tmp"), u"./drawing/svg1A.tmp");
  EXPECT_EQ(resolveOutputPath(u"sub\\x.svg"), u"sub\\x.svg");  // either separator counts
  EXPECT_EQ(resolveOutputPath(u"/abs/x.svg"), u"/abs/x.svg");
  // A bare name is joined to the current directory, while paths that already contain a separator
  // come back unchanged, relative or not.
  EXPECT_EQ(resolveOutputPath(u"x.svg"), std::filesystem::current_path().u16string() + u"/x.svg");
}

}  // namespace
}  // namespace svgfilter::svgwrite

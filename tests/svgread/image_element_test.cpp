// The image element and its xlink:href: Base64 data decoded into the
// record, any other text kept as written up to its first comma or
// semicolon; and the Base64 decoder on its own.
#include "svgread/image_element.h"

#include <gtest/gtest.h>

#include <string>

#include "describe.h"
#include "structure_test_support.h"
#include "svgfilter/result_codes.h"
#include "svgread/base64.h"

namespace svgfilter::svgread {
namespace {

using testing::describe;
using testing::readSvgText;
using testing::recordAt;

// Copies the range rather than a C string, so NUL bytes in image data count like any others.
std::string bytesOf(const GrowArray<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// A plain encoder with padding, to check round trips.
std::string encode(const std::string& bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to an unsigned byte keeps values from 0x80 up from being sign-extended over the
    // rest of the 24-bit group. For the single byte 'A' (0x41) the group is 0x410000: its top two
    // sextets are both 16, which is 'Q', and the two missing bytes become padding, giving "QQ==".
    std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<std::uint8_t>(bytes[i + 2]);
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    text += i + 1 < bytes.size() ? kAlphabet[group >> 6 & 63] : '=';
    text += i + 2 < bytes.size() ? kAlphabet[group & 63] : '=';
  }
  return text;
}

TEST(Base64, DecodesGroupByGroup) {
  struct Case {
    const char* text;
    std::int32_t result;
    const char* bytes;
  };
  // A last group may hold two or three characters, since these carry one or two whole bytes. A
  // single character has only six bits, less than a byte, so "Q" and "QUJDR" fail, and so does
  // "Q===", where the padding comes too early.
  const Case cases[] = {
      {"", kOk, ""},
      {"QUJD", kOk, "ABC"},
      {"QUI=", kOk, "AB"},
      {"QQ==", kOk, "A"},
      // A short last group without padding.
      {"QUJDRA", kOk, "ABCD"},
      {"QUJDREU", kOk, "ABCDE"},
      // White space before a group is skipped, also at the end.
      {" \r\n\tQUJD\r\nREVG \n", kOk, "ABCDEF"},
      // Decoding stops at the first '='.
      {"QQ==QUJD", kOk, "A"},
      {"QUJD=!!", kOk, "ABC"},
      {"====", kOk, ""},
      // Failures: a byte outside the alphabet, white space inside a group,
      // a lone sixth of a group.
      {"QU*D", kBadValue, ""},
      {"QU JD", kBadValue, ""},
      {"QUJD-_", kBadValue, ""},
      {"Q", kBadValue, ""},
      {"QUJDR", kBadValue, ""},
      {"Q===", kBadValue, ""},
      {"QUJD\x80", kBadValue, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GrowArray<std::uint8_t> bytes{1, 1};
    // The byte already in the array tells the outcomes apart: success replaces it, so "QUJD" gives
    // "ABC" and not "xABC", while a failure such as "QUJDR" leaves "x" even though its first group
    // decodes.
    ASSERT_EQ(bytes.append('x'), kOk);
    EXPECT_EQ(decodeBase64(c.text, bytes), c.result);
    // On failure the destination keeps what it held.
    EXPECT_EQ(bytesOf(bytes), c.result == kOk ? c.bytes : "x");
  }
}

TEST(Base64, RoundTripsEveryByteAtEveryLength) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(255 - i);
  // Lengths 0 to 8 are taken one by one, then 69, 130, 191 and 252. Between them they leave
  // remainders of 0, 1 and 2 when divided by 3, so whole last groups and both kinds of padding
  // occur.
  for (std::size_t length = 0; length <= all.size(); length += (length < 8 ? 1 : 61)) {
    SCOPED_TRACE(length);
    const std::string bytes = all.substr(0, length);
    GrowArray<std::uint8_t> decoded{1, 1};
    ASSERT_EQ(decodeBase64(encode(bytes), decoded), kOk);
    EXPECT_EQ(bytesOf(decoded), bytes);
  }
  // An empty result holds no block.
  GrowArray<std::uint8_t> empty{1, 1};
  ASSERT_EQ(decodeBase64("", empty), kOk);
  EXPECT_EQ(empty.data(), nullptr);
}

TEST(ImageElement, HrefKeepsDataOrText) {
  // These 32 bytes hold one value above 0x7f and 20 NULs, so a decoder or copy that treated the
  // data as text would change or shorten them.
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(20, '\0') + "IEND";
  struct Case {
    // The expected href is what describe returns: null without quotes for a string that was not
    // set, quoted text otherwise. An empty href is therefore stored as an empty string and stays
    // distinct from null.
    std::string href;
    const char* storedHref;
    std::string data;
  };
  // The marker "base64" is matched by case and can follow any text. With "Base64" the value counts
  // as plain text and is cut at its first semicolon, which leaves "data:image/png". The data
  // itself ends at a further semicolon: "QUJD;QUJD" gives ABC once, without an error.
  const Case cases[] = {
      {"data:image/png;base64," + encode(png), "null", png},
      // The media type is not looked at; only the part after "base64".
      {"data:image/jpeg;base64,/9j/", "null", "\xff\xd8\xff"},
      {"data:;base64,QUJD;QUJD", "null", "ABC"},
      {"x,y;base64;QUJD", "null", "ABC"},
      {"data:image/png;base64,", "null", ""},
      {"photo.png", "\"photo.png\"", ""},
      {"#im", "\"#im\"", ""},
      {"a,b.png", "\"a\"", ""},
      {"data:image/png;Base64,QUJD", "\"data:image/png\"", ""},
      {"data:text/plain,hello", "\"data:text/plain\"", ""},
      {"", "\"\"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.href);
    SvgLoadContext context;
    // Width and height are present because an image without them is refused. The svg element takes
    // entry 0, so the image is entry 1.
    ASSERT_EQ(readSvgText(context, "<svg><image width='1' height='2' xlink:href='" + c.href + "'/></svg>"), kOk);
    const SvgImageRecord* image = recordAt<SvgImageRecord>(context, 1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(describe(image->href), c.storedHref);
    EXPECT_EQ(bytesOf(image->imageData), c.data);
    // The stored length follows the decoded bytes, not the Base64 text, and is 0 when the href was
    // kept as text.
    EXPECT_EQ(image->dataLength, static_cast<std::int32_t>(c.data.size()));
  }
}

TEST(ImageElement, DataAcrossLinesAsTheWriterWritesIt) {
  std::string bytes;
  // Because 7 and 256 share no factor, the low byte of i * 7 runs through all 256 values before it
  // repeats, and 3000 bytes cover that cycle more than eleven times.
  for (int i = 0; i < 3000; ++i) bytes += static_cast<char>(i * 7);
  const std::string text = encode(bytes);
  std::string wrapped = "\r\n";
  // The 3000 bytes become 4000 characters, or 53 lines. As 76 is a multiple of 4, each line break
  // falls between two groups, where the decoder skips white space; inside a group it would give
  // kBadValue.
  for (std::size_t i = 0; i < text.size(); i += 76) wrapped += text.substr(i, 76) + "\r\n";
  SvgLoadContext context;
  ASSERT_EQ(readSvgText(context,
                        "<svg><image width='1' height='2' xlink:href='data:image/png;base64," + wrapped + "'/></svg>"),
            kOk);
  const SvgImageRecord* image = recordAt<SvgImageRecord>(context, 1);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(bytesOf(image->imageData), bytes);
  EXPECT_TRUE(image->href.isNull());
}

TEST(ImageElement, DefaultsAndOwnAttributes) {
  SvgLoadContext context;
  ASSERT_EQ(readSvgText(context,
                        "<svg><image width='30' height='40%' xlink:href='a.png'/>"
                        "<image x='10' y='2mm' width='1' height='1' preserveAspectRatio='none' "
                        "transform='translate(3)' xlink:title='t' color-profile='sRGB' opacity='0.5' clip='auto' "
                        "xlink:href='b.png'/></svg>"),
            kOk);
  const SvgImageRecord* plain = recordAt<SvgImageRecord>(context, 1);
  const SvgImageRecord* given = recordAt<SvgImageRecord>(context, 2);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(given, nullptr);
  // Omitted coordinates carry the unit px, while a plain number from the document has user units
  // and prints without a suffix, as the width of 30 does.
  EXPECT_EQ(describe(plain->x) + " " + describe(plain->y), "0px 0px");
  EXPECT_EQ(describe(plain->width) + " " + describe(plain->height), "30 40%");
  EXPECT_EQ(plain->preserveAspectRatio.align, kAlignXMidYMid);
  // With a file name as href nothing is decoded, so the array holds no block at all.
  EXPECT_EQ(plain->imageData.data(), nullptr);
  EXPECT_EQ(describe(given->x) + " " + describe(given->y), "10 2mm");
  EXPECT_EQ(given->preserveAspectRatio.align, kAlignNone);
  EXPECT_EQ(describe(given->transform), "translate 3 0 0 0 0 0");
  EXPECT_EQ(describe(given->xlink.title), "\"t\"");
}

TEST(ImageElement, RequiredAttributesAndRejections) {
  struct Case {
    const char* attributes;
    std::int32_t result;
  };
  // Missing attributes are judged even after the reading of attributes has failed, and
  // kMissingAttribute then wins over the earlier code. With width, height and href all present,
  // the code of the bad value stands, as for "QU*D". The last row passes only because names are
  // matched without regard to case: were xlink:HREF not taken as the href, the image would lack a
  // required attribute.
  const Case cases[] = {
      {"height='1' xlink:href='a.png'", kMissingAttribute},
      {"width='1' xlink:href='a.png'", kMissingAttribute},
      {"width='1' height='1'", kMissingAttribute},
      {"width='1' height='1' xlink:href='data:image/png;base64,QU*D'", kBadValue},
      // Bad data before width: the missing height replaces the failure.
      {"xlink:href='data:image/png;base64,Q' width='1'", kMissingAttribute},
      {"width='1' height='1' xlink:href='a' xlink:href='b'", kRepeatedAttribute},
      {"width='1' height='1' xlink:href='a' fill='red'", kUnknownAttribute},
      {"width='1' height='1' xlink:href='a' flood-color='red'", kUnknownAttribute},
      {"width='1' height='1' xlink:href='a' xmlns:a='b'", kUnknownAttribute},
      {"width='1' height='1' xlink:HREF='a' requiredFeatures='org.w3c.svg' onclick='a'", kOk},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    SvgLoadContext context;
    EXPECT_EQ(readSvgText(context, std::string("<svg><image ") + c.attributes + "/></svg>"), c.result);
  }
}

}  // namespace
}  // namespace svgfilter::svgread

// The writer's output formats, indentation, buffer growth and its handling
// of a buffer that cannot grow.
#include "svgwrite/svg_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/win32/allocation_hook.h"
#include "svgfilter/result_codes.h"
#include "svgwrite/document_frame.h"
#include "tests/svgwrite/writer_fixture.h"

namespace svgfilter::svgwrite {
namespace {

using testing::freshDirectory;
using testing::readFile;

constexpr WriterOptions kPlain{0, 1, 1};  // no banner

// A writer open on a file of its own; `written()` is what followed the
// prologue.
class OpenWriter {
 public:
  // Members are initialised in the order they are declared, so the folder exists before open()
  // creates the file in it. EXPECT is used because a fatal assertion cannot return from a
  // constructor.
  explicit OpenWriter(const char* name, WriterOptions options = kPlain, std::int32_t initialSize = 0)
      : writer(initialSize), path(freshDirectory(name) / "out.svg") {
    EXPECT_EQ(writer.open(path.u16string(), options), kOk);
    prologueSize = writer.text().size();
  }
  // Call this while the writer is still good. After a failed growth text() is empty, and substr()
  // with a start beyond the end throws.
  std::string written() const { return std::string(writer.text().substr(prologueSize)); }

  SVGWriter writer;
  std::filesystem::path path;
  std::size_t prologueSize = 0;
};

// std::function lets cases with and without captures share one table. The list cases capture local
// arrays by reference, so those arrays must outlive the table.
struct FormatCase {
  const char* what;
  std::function<void(SVGWriter&)> write;
  std::string_view expected;
};

TEST(SvgWriterTest, ValuesAreWrittenInTheirFormats) {
  const std::array<double, 3> reals = {1.5, -2, 1e6};
  const std::array<std::int32_t, 4> integers = {5, 3, 2, -3};
  const FormatCase cases[] = {
      // %g: six significant digits, no trailing zeros, exponent form when large or small.
      {"one", [](SVGWriter& w) { w.quotedReal(1.0); }, "\"1\" "},
      {"third", [](SVGWriter& w) { w.quotedReal(1.0 / 3); }, "\"0.333333\" "},
      {"large", [](SVGWriter& w) { w.quotedReal(123456789); }, "\"1.23457e+08\" "},
      {"small", [](SVGWriter& w) { w.quotedReal(0.00001); }, "\"1e-05\" "},
      {"negative", [](SVGWriter& w) { w.quotedReal(-2.25); }, "\"-2.25\" "},
      {"integer", [](SVGWriter& w) { w.quotedInteger(-42); }, "\"-42\" "},
      // Red is the low byte; the top byte is not part of the colour.
      {"colour", [](SVGWriter& w) { w.quotedColour(0x00FF8001); }, "\"#0180FF\" "},
      {"colour top byte", [](SVGWriter& w) { w.quotedColour(0xAB123456); }, "\"#563412\" "},
      {"integer list", [&](SVGWriter& w) { w.integerList(integers); }, "5, 3, 2, -3"},
      {"real list", [&](SVGWriter& w) { w.realList(reals); }, "1.5, -2, 1e+06"},
      {"position", [](SVGWriter& w) { w.positionAttributes(1.5, 2); }, "x=\"1.5\" y=\"2\" "},
      {"size", [](SVGWriter& w) { w.sizeAttributes(40, 0.25); }, "width=\"40\" height=\"0.25\" "},
      {"attribute", [](SVGWriter& w) { w.attributeName("fill"); }, "fill="},
      // Markup characters become entity references; other UTF-8 passes unchanged.
      {"quoted text", [](SVGWriter& w) { w.quotedText("a&b<c>d\"e \xC3\xA9"); },
       "\"a&amp;b&lt;c&gt;d&quot;e \xC3\xA9\" "},
      {"content", [](SVGWriter& w) { w.escapedContent("<a & \"b\">"); }, "&lt;a &amp; \"b\"&gt;"},
      {"raw", [](SVGWriter& w) { w.writeRaw("<&>"); }, "<&>"},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has a new writer, so no text or error carries over. The previous one is destroyed
    // at the end of its turn, before freshDirectory() clears the same folder again.
    OpenWriter out("formats");
    c.write(out.writer);
    EXPECT_EQ(out.written(), c.expected);
    EXPECT_EQ(out.writer.status(), kOk);
  }
}

TEST(SvgWriterTest, TagsIndentByDepthAndCloseAfterABlankLine) {
  OpenWriter out("tags");
  SVGWriter& w = out.writer;
  // kAttributes leaves the tag open until endStartTag(), whereas kContent finishes it at once. The
  // space before the > in the expected text comes from the quoted value.
  w.startTag("svg", TagForm::kAttributes);
  w.attributeName("version");
  w.quotedReal(1);
  w.endStartTag();
  w.startTag("g", TagForm::kContent);
  w.emptyTagStart("rect");
  w.emptyTagEnd();
  w.comment("note");
  // Only svg and g are open here: the empty rect and the comment are indented at the current depth
  // without adding to it.
  EXPECT_EQ(w.depth(), 2);
  w.closeTag("g");
  w.closeTag("svg");
  EXPECT_EQ(w.depth(), 0);
  EXPECT_EQ(out.written(),
            "<svg version=\"1\" >\r\n"
            "\t<g>\r\n"
            "\t\t<rect />\r\n"
            "\t\t<!-- note -->\r\n"
            "\r\n\t</g>\r\n"
            "\r\n</svg>\r\n");
}

// The second option controls the tabs alone. Line breaks and the blank line before a closing tag
// remain.
TEST(SvgWriterTest, IndentationCanBeTurnedOff) {
  OpenWriter out("no_indent", WriterOptions{0, 0, 1});
  out.writer.startTag("g", TagForm::kContent);
  out.writer.emptyTagStart("rect");
  out.writer.emptyTagEnd();
  out.writer.closeTag("g");
  EXPECT_EQ(out.written(), "<g>\r\n<rect />\r\n\r\n</g>\r\n");
}

TEST(SvgWriterTest, OpenWritesThePrologueAndTheBanner) {
  OpenWriter out("prologue", WriterOptions{});
  const std::string expected = std::string(kXmlDeclaration) + std::string(kDocumentType) + "<!-- " +
                               std::string(bannerText()) + " -->\r\n\r\n\r\n";
  EXPECT_EQ(out.writer.text(), expected);
}

TEST(SvgWriterTest, BufferStartsAt1024BytesAndGrowsBy500) {
  OpenWriter out("growth", kPlain);
  EXPECT_EQ(out.writer.capacity(), 1024);
  // Fills the buffer to its last byte, which must not make it grow yet. The prologue has to be
  // shorter than 1024 bytes for this subtraction to hold.
  const std::string filler(1024 - out.prologueSize, 'a');
  out.writer.writeRaw(filler);
  EXPECT_EQ(out.writer.capacity(), 1024);
  out.writer.writeRaw("b");
  EXPECT_EQ(out.writer.capacity(), 1524);
  // A long text takes as many steps as it needs at once.
  const std::string longText(1800, 'c');
  out.writer.writeRaw(longText);
  // The text now needs 1025 + 1800 = 2825 bytes. Two steps from 1524 reach 2524, which is too few;
  // the third reaches 3024.
  EXPECT_EQ(out.writer.capacity(), 1524 + 3 * 500);
  EXPECT_EQ(out.writer.status(), kOk);
  EXPECT_EQ(out.written(), filler + "b" + longText);
}

TEST(SvgWriterTest, CloseWritesTheWholeDocumentOnce) {
  OpenWriter out("close");
  const std::string big(70000, 'x');
  out.writer.writeRaw(big);
  // Copied before close(), so the comparison does not depend on what the writer keeps in its
  // buffer afterwards.
  const std::string document(out.writer.text());
  EXPECT_EQ(out.writer.close(), kOk);
  EXPECT_EQ(readFile(out.path), document);
  EXPECT_EQ(out.writer.close(), kOk);  // closing again does nothing
  EXPECT_EQ(readFile(out.path), document);
}

TEST(SvgWriterTest, AFailedGrowthDropsTheDocumentAndIsReported) {
  OpenWriter out("failed_growth");
  // Set after the writer has opened with its first 1024 bytes, so that the failure hits the
  // growth. The 2000 bytes below cannot fit without one. The hook is set back to 0 before anything
  // is checked.
  platform::testing::failNthAllocation(1);
  out.writer.writeRaw(std::string(2000, 'x'));
  platform::testing::failNthAllocation(0);
  EXPECT_EQ(out.writer.status(), kNoMemory);
  out.writer.writeRaw("later");  // the first failure is kept
  EXPECT_EQ(out.writer.status(), kNoMemory);
  // The text accepted before the failure is dropped as well, prologue included. close() then
  // repeats the error instead of reporting success.
  EXPECT_TRUE(out.writer.text().empty());
  EXPECT_EQ(out.writer.close(), kNoMemory);
  EXPECT_EQ(readFile(out.path), "");  // no half document
}

TEST(SvgWriterTest, OpenFailsForAPathThatCannotBeCreated) {
  SVGWriter writer;
  // The folder "missing" is deliberately not created, and open() does not create it either.
  // Closing after the failed open has nothing to write and returns kOk.
  const std::filesystem::path path = freshDirectory("open_fails") / "missing" / "out.svg";
  EXPECT_EQ(writer.open(path.u16string(), WriterOptions{}), kOpenFailed);
  EXPECT_EQ(writer.close(), kOk);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// Constructing a writer does not give it a buffer; open() does. A write before that is recorded in
// the status rather than crashing.
TEST(SvgWriterTest, AWriterThatWasNeverOpenedReportsTheMissingBuffer) {
  SVGWriter writer;
  writer.writeRaw("x");
  EXPECT_EQ(writer.status(), kNoOutputBuffer);
}

}  // namespace
}  // namespace svgfilter::svgwrite

// SVGWriter: gathers an SVG document in memory, with tab indentation and
// CRLF line ends, and writes it to its output file in one piece when closed.
//
// The output buffer is raster-kernel memory that starts at `initialSize`
// bytes and grows by `growth` bytes at a time. The first failure of an append
// is kept: the buffer is released (a document with a hole in it is worth
// nothing), every later append does nothing, and status() reports the
// failure, so that callers may write a whole element and look once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "svgfilter/result_codes.h"

namespace svgfilter::svgwrite {

// What follows the name of a start tag.
enum class TagForm {
  kAttributes,  // "<name " and attributes; endStartTag finishes it
  kContent,     // "<name>" and a line end; content follows at once
};

// The three options of open; the save driver sets all three.
struct WriterOptions {
  std::int32_t writeBanner = 1;   // write the banner comment
  std::int32_t indentOption = 1;  // 0 turns indentation off
  std::int32_t imageFolder = 1;   // copy image files into a folder beside the output
};

class SVGWriter {
 public:
  static constexpr std::int32_t kDefaultInitialSize = 1024;
  static constexpr std::int32_t kDefaultGrowth = 500;

  // Sizes of 0 take the defaults.
  explicit SVGWriter(std::int32_t initialSize = 0, std::int32_t growth = 0) noexcept;
  ~SVGWriter();
  SVGWriter(const SVGWriter&) = delete;
  SVGWriter& operator=(const SVGWriter&) = delete;

  // Opens the output (created, or its contents replaced) and writes the XML
  // declaration, the document type declaration and, with writeBanner, the
  // banner comment. kOk, kOpenFailed or kNoMemory.
  std::int32_t open(std::u16string_view path, const WriterOptions& options) noexcept;
  // Writes the gathered document to the file and closes it. kOk; kWriteError
  // when the file takes fewer bytes; the kept failure when the buffer is
  // gone (the file then stays empty).
  std::int32_t close() noexcept;

  // Tags.
  void startTag(std::string_view name, TagForm form) noexcept;
  void endStartTag() noexcept;
  void emptyTagStart(std::string_view name) noexcept;
  void emptyTagEnd() noexcept;
  // Closing tags are preceded by a blank line (a line end of their own).
  void closeTag(std::string_view name) noexcept;
  void comment(std::string_view text) noexcept;
  void writeRaw(std::string_view text) noexcept;
  // UTF-8 text content with &, < and > as entity references.
  void escapedContent(std::string_view text) noexcept;

  // Attribute values; each is followed by a space.
  void attributeName(std::string_view name) noexcept;
  void quotedText(std::string_view text) noexcept;  // UTF-8; &, <, > and " escaped
  void quotedInteger(std::int32_t value) noexcept;
  void quotedReal(double value) noexcept;
  void quotedColour(std::uint32_t colour) noexcept;  // 0x00BBGGRR as "#RRGGBB"
  void integerList(std::span<const std::int32_t> values) noexcept;
  void realList(std::span<const double> values) noexcept;
  void positionAttributes(double x, double y) noexcept;
  void sizeAttributes(double width, double height) noexcept;

  // Bare numbers: the integer as "%d" and the real as "%g" write them (six
  // significant digits).
  void integer(std::int32_t value) noexcept;
  void real(double value) noexcept;

  // kOk, or the first failure of an append (kNoMemory when the buffer could
  // not grow, kNoOutputBuffer when there was none).
  std::int32_t status() const noexcept { return status_; }
  std::int32_t depth() const noexcept { return depth_; }
  // Bytes the output buffer holds, used and free.
  std::int32_t capacity() const noexcept { return usedBytes_ + freeBytes_; }
  bool imageFolder() const noexcept { return imageFolder_ == 1; }
  // The output path as open received it.
  const std::u16string& path() const noexcept { return path_; }
  // The document gathered so far.
  std::string_view text() const noexcept;

 private:
  void append(std::string_view bytes) noexcept;
  bool grow(std::size_t needed) noexcept;
  void fail(std::int32_t code) noexcept;
  void indentation() noexcept;
  void escaped(std::string_view text, bool inAttribute) noexcept;
  void releaseText() noexcept;

  char* text_ = nullptr;       // raster-kernel memory
  std::int32_t initialSize_;   // bytes of the first buffer
  std::int32_t freeBytes_ = 0; // bytes free after the used part
  std::int32_t usedBytes_ = 0; // bytes gathered
  std::int32_t growth_;        // bytes added at each growth
  std::int32_t textValid_ = 0; // 1 while text_ is allocated
  std::int32_t depth_ = 0;     // nesting depth of the indentation
  std::int32_t indent_ = 1;    // 1: lines are indented with tabs
  std::int32_t writeBanner_ = 0;
  std::int32_t indentOption_ = 0;
  std::int32_t imageFolder_ = 0;
  std::int32_t isOpen_ = 0;
  std::int32_t file_ = -1;     // file number of the output while open
  std::u16string path_;        // the output path, whole however long
  std::int32_t status_ = kOk;
};

}  // namespace svgfilter::svgwrite

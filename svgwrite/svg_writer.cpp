/*
 * Builds an SVG document in one growing memory buffer and hands it to the output file with a
 * single write in close. The tag, attribute and number methods put out their bytes through append,
 * which makes room with grow and, when that fails, drops the buffer and leaves a code in status_.
 * usedBytes_ and freeBytes_ add up to the capacity and change together. open must come first, as
 * it allocates the buffer, and depth_ carries the nesting from each start tag to its closeTag.
 */
#include "svgwrite/svg_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>
#include <new>

#include "platform/raster_kernel/files.h"
#include "platform/raster_kernel/memory.h"
#include "svgwrite/document_frame.h"

namespace svgfilter::svgwrite {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The predefined entities of XML 1.0 (2.4) that the writer needs; the double
// quote only inside attribute values, which are always double-quoted.
struct Entity {
  char character;
  std::string_view reference;
  bool attributeOnly;
};
constexpr std::array<Entity, 4> kEntities = {{
    {'&', "&amp;", false},
    {'<', "&lt;", false},
    {'>', "&gt;", false},
    {'"', "&quot;", true},
}};

const Entity* entityFor(char c, bool inAttribute) {
  for (const Entity& entity : kEntities) {
    if (entity.character == c && (inAttribute || !entity.attributeOnly)) return &entity;
  }
  return nullptr;
}

constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

// A negative size also takes the default. growth_ is thus at least 1, which grow relies on when it
// divides by it.
SVGWriter::SVGWriter(std::int32_t initialSize, std::int32_t growth) noexcept
    : initialSize_(initialSize > 0 ? initialSize : kDefaultInitialSize),
      growth_(growth > 0 ? growth : kDefaultGrowth) {}

SVGWriter::~SVGWriter() {
  if (file_ >= 0) raster::closeFile(file_);
  releaseText();
}

std::int32_t SVGWriter::open(std::u16string_view path, const WriterOptions& options) noexcept {
  if (isOpen_ == 1) return kMissing;
  try {
    path_.assign(path);
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
  writeBanner_ = options.writeBanner;
  indentOption_ = options.indentOption;
  imageFolder_ = options.imageFolder;

  // The buffer comes first, so that running out of memory leaves an
  // existing output file as it was.
  releaseText();
  text_ = static_cast<char*>(raster::allocate(static_cast<std::size_t>(initialSize_)));
  if (text_ == nullptr) return kNoMemory;
  textValid_ = 1;
  usedBytes_ = 0;
  freeBytes_ = initialSize_;
  status_ = kOk;
  depth_ = 0;
  indent_ = 1;

  file_ = raster::openFile(path_.c_str(), raster::FileMode::kWriteCreate);
  if (file_ < 0) {
    file_ = -1;
    releaseText();
    return kOpenFailed;
  }

  writeRaw(kXmlDeclaration);
  writeRaw(kDocumentType);
  if (writeBanner_ == 1) {
    comment(bannerText());
    writeRaw(kLineEnd);
    writeRaw(kLineEnd);
  }
  if (indentOption_ == 0) indent_ = 0;
  isOpen_ = 1;
  return kOk;
}

std::int32_t SVGWriter::close() noexcept {
  if (isOpen_ != 1) return kOk;
  std::int32_t result = status_;
  // While the buffer exists status_ is still kOk, so kWriteError cannot hide an earlier failure.
  // The buffer outlives close, and text() still returns the document.
  if (textValid_ == 1 && raster::writeFile(file_, text_, usedBytes_) != usedBytes_) result = kWriteError;
  raster::closeFile(file_);
  file_ = -1;
  isOpen_ = 0;
  return result;
}

// The view points into the buffer itself, so a later append may move the block from under it.
std::string_view SVGWriter::text() const noexcept {
  if (textValid_ != 1) return {};
  return {text_, static_cast<std::size_t>(usedBytes_)};
}

void SVGWriter::releaseText() noexcept {
  raster::release(text_);
  text_ = nullptr;
  textValid_ = 0;
  usedBytes_ = 0;
  freeBytes_ = 0;
}

void SVGWriter::fail(std::int32_t code) noexcept {
  // After a failed growth each further append reports kNoOutputBuffer; keeping the first code lets
  // kNoMemory, the cause, survive.
  if (status_ == kOk) status_ = code;
}

// Grows the buffer by whole growth steps until `needed` more bytes fit; one
// reallocation makes all the steps at once.
bool SVGWriter::grow(std::size_t needed) noexcept {
  // append calls this only when needed exceeds freeBytes_; otherwise the unsigned subtraction
  // would wrap.
  const std::size_t shortfall = needed - static_cast<std::size_t>(freeBytes_);
  // Rounds up: with 24 bytes free, 600 needed and steps of 500, the shortfall is 576 and (576 +
  // 499) / 500 gives 2 steps.
  const std::size_t steps = (shortfall + static_cast<std::size_t>(growth_) - 1) / static_cast<std::size_t>(growth_);
  const std::size_t limit = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  const std::size_t capacity = static_cast<std::size_t>(usedBytes_) + static_cast<std::size_t>(freeBytes_);
  // Dividing the remaining room tests the limit without a product that could overflow, and keeps
  // the sizes within the int32 fields.
  if (steps > (limit - capacity) / static_cast<std::size_t>(growth_)) return false;
  const std::size_t grown = capacity + steps * static_cast<std::size_t>(growth_);
  // The result goes to a local first: on failure text_ keeps the old pointer for append to
  // release.
  void* block = raster::reallocate(text_, grown);
  if (block == nullptr) return false;
  text_ = static_cast<char*>(block);
  freeBytes_ = static_cast<std::int32_t>(grown) - usedBytes_;
  return true;
}

void SVGWriter::append(std::string_view bytes) noexcept {
  if (textValid_ != 1) {
    fail(kNoOutputBuffer);
    return;
  }
  if (bytes.size() > static_cast<std::size_t>(freeBytes_) && !grow(bytes.size())) {
    releaseText();
    fail(kNoMemory);
    return;
  }
  // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
  if (bytes.empty()) return;
  std::memcpy(text_ + usedBytes_, bytes.data(), bytes.size());
  usedBytes_ += static_cast<std::int32_t>(bytes.size());
  freeBytes_ -= static_cast<std::int32_t>(bytes.size());
}

void SVGWriter::indentation() noexcept {
  static constexpr std::string_view kTabs = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t";
  if (indent_ != 1) return;
  for (std::int32_t left = depth_; left > 0;) {
    const std::size_t run = std::min(static_cast<std::size_t>(left), kTabs.size());
    append(kTabs.substr(0, run));
    left -= static_cast<std::int32_t>(run);
  }
}

// Copies the stretches between special characters whole. The scan goes by bytes, yet multi-byte
// UTF-8 sequences stay intact, since their bytes lie above the ASCII range of the entities.
void SVGWriter::escaped(std::string_view text, bool inAttribute) noexcept {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Entity* entity = entityFor(text[i], inAttribute);
    if (entity == nullptr) continue;
    append(text.substr(start, i - start));
    append(entity->reference);
    start = i + 1;
  }
  append(text.substr(start));
}

void SVGWriter::integer(std::int32_t value) noexcept {
  std::array<char, 16> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  append({digits.data(), static_cast<std::size_t>(end - digits.data())});
}

// std::to_chars with the general format and precision 6 writes what printf's
// "%g" writes, without depending on the process's locale.
void SVGWriter::real(double value) noexcept {
  // Six significant digits turn 1234567 into 1.23457e+06; the longest such form, with a sign and a
  // three-digit exponent, is 13 characters.
  std::array<char, 32> digits;
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general, 6).ptr;
  append({digits.data(), static_cast<std::size_t>(end - digits.data())});
}

void SVGWriter::startTag(std::string_view name, TagForm form) noexcept {
  indentation();
  append("<");
  append(name);
  // The tag is still unfinished in this form, so depth_ waits for endStartTag.
  if (form == TagForm::kAttributes) {
    append(" ");
    return;
  }
  append(">");
  append(kLineEnd);
  ++depth_;
}

void SVGWriter::endStartTag() noexcept {
  append(">");
  append(kLineEnd);
  ++depth_;
}

// Pairs with emptyTagEnd. Neither touches depth_, because an empty element has no closeTag to
// lower it again.
void SVGWriter::emptyTagStart(std::string_view name) noexcept {
  indentation();
  append("<");
  append(name);
  append(" ");
}

void SVGWriter::emptyTagEnd() noexcept {
  append("/>");
  append(kLineEnd);
}

void SVGWriter::closeTag(std::string_view name) noexcept {
  // Lowered before the indentation, so that the closing tag lines up with its start tag; a surplus
  // closeTag leaves the depth at 0.
  if (depth_ > 0) --depth_;
  append(kLineEnd);
  indentation();
  append("</");
  append(name);
  append(">");
  append(kLineEnd);
}

// The text goes in unescaped; XML allows no double hyphen inside a comment, so callers must keep
// it out.
void SVGWriter::comment(std::string_view text) noexcept {
  indentation();
  append("<!-- ");
  append(text);
  append(" -->");
  append(kLineEnd);
}

void SVGWriter::writeRaw(std::string_view text) noexcept { append(text); }

void SVGWriter::escapedContent(std::string_view text) noexcept { escaped(text, false); }

void SVGWriter::attributeName(std::string_view name) noexcept {
  append(name);
  append("=");
}

void SVGWriter::quotedText(std::string_view text) noexcept {
  append("\"");
  escaped(text, true);
  append("\" ");
}

void SVGWriter::quotedInteger(std::int32_t value) noexcept {
  append("\"");
  integer(value);
  append("\" ");
}

void SVGWriter::quotedReal(double value) noexcept {
  append("\"");
  real(value);
  append("\" ");
}

// Red is the low byte of the colour, blue the third.
void SVGWriter::quotedColour(std::uint32_t colour) noexcept {
  std::array<char, 10> out = {'"', '#'};
  for (int channel = 0; channel < 3; ++channel) {
    // 0x00FF8000 gives the bytes 00, 80 and FF in turn, hence #0080FF; the top byte is not read.
    const std::uint32_t byte = (colour >> (8 * channel)) & 0xFF;
    out[2 + 2 * channel] = kHexDigits[byte >> 4];
    out[3 + 2 * channel] = kHexDigits[byte & 0xF];
  }
  out[8] = '"';
  out[9] = ' ';
  append({out.data(), out.size()});
}

// Writes no quotes and no trailing space, unlike the quoted methods, so the caller encloses the
// list. An empty span writes nothing.
void SVGWriter::integerList(std::span<const std::int32_t> values) noexcept {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) append(", ");
    integer(values[i]);
  }
}

void SVGWriter::realList(std::span<const double> values) noexcept {
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) append(", ");
    real(values[i]);
  }
}

void SVGWriter::positionAttributes(double x, double y) noexcept {
  attributeName("x");
  quotedReal(x);
  attributeName("y");
  quotedReal(y);
}

void SVGWriter::sizeAttributes(double width, double height) noexcept {
  attributeName("width");
  quotedReal(width);
  attributeName("height");
  quotedReal(height);
}

}  // namespace svgfilter::svgwrite

#include "svgread/document_reader.h"

#include <memory>
#include <new>
#include <string_view>

#include "platform/raster_kernel/files.h"
#include "platform/raster_kernel/memory.h"
#include "svgfilter/result_codes.h"
#include "xml/document.h"
#include "xml/parser.h"
#include "xml/parsing_exception.h"

namespace svgfilter::svgread {
namespace {

// Elements whose content is not drawn where it stands: definitions, clip
// outlines, and symbols (drawn only through use).
constexpr std::string_view kNotRenderedContainers[] = {"defs", "clipPath", "symbol"};

bool startsNotRenderedContent(std::string_view name) {
  for (std::string_view container : kNotRenderedContainers) {
    if (name == container) return true;
  }
  return false;
}

// The file's length: from the noted position, seek to the last byte, read
// it, and take the position reached; then seek back. -1 when it cannot be
// found.
std::int32_t fileLength(std::int32_t file) {
  const std::int32_t start = raster::seekFile(file, 0, raster::kSeekCurrent);
  if (start < 0 || raster::seekFile(file, -1, raster::kSeekEnd) < 0) return -1;
  char last = 0;
  if (raster::readFile(file, &last, 1) != 1) return -1;
  const std::int32_t length = raster::seekFile(file, 0, raster::kSeekCurrent);
  if (raster::seekFile(file, start, raster::kSeekStart) != start) return -1;
  return length;
}

// Calls the element's reader; kSkipped for an element without one. The
// entry counts whatever the reader's result, so that a half-filled record
// is released with the table.
std::int32_t dispatchElement(SvgLoadContext& context, const XmlReader::Element& element,
                             const ElementReaderTable& readers) noexcept {
  const std::optional<SvgElementType> type = findElementType(element.GetName(), context.svgVersion);
  if (!type) return kSkipped;
  const ElementReader read = readers[static_cast<std::size_t>(*type)];
  if (read == nullptr) return kSkipped;
  const std::int32_t result = read(context, element);
  ++context.elementCount;
  return result;
}

std::int32_t walkRoot(SvgLoadContext& context, const XmlReader::Document& document,
                      const ElementReaderTable& readers) {
  const XmlReader::Element* root = document.root();
  if (root == nullptr) return kNoRoot;
  if (root->GetName() != "svg") return kRootNotSvg;
  context.document = &document;
  const std::int32_t result = walkElement(context, *root, 1, -1, readers);
  context.document = nullptr;
  return result;
}

}  // namespace

std::int32_t walkElement(SvgLoadContext& context, const XmlReader::Element& element, std::int32_t rendered,
                         std::int32_t parentIndex, const ElementReaderTable& readers) noexcept {
  if (startsNotRenderedContent(element.GetName())) rendered = 0;
  if (context.elementCount >= kMaxElements) return kNoMemory;
  SvgElementEntry* entry = context.elements.appendSlot();
  if (entry == nullptr) return kNoMemory;
  entry->hasChildIndexes = 0;
  entry->rendered = rendered;
  entry->parent = parentIndex;

  const std::int32_t dispatched = dispatchElement(context, element, readers);
  if (dispatched == kSkipped) {
    context.elements.removeLast();
    if (parentIndex >= 0) --context.elements[parentIndex].retainedChildren;
    return kOk;
  }
  if (dispatched != kOk) return dispatched;

  const std::int32_t self = context.elementCount - 1;
  std::int32_t result = kOk;
  for (const auto& child : element.children()) {
    if (result != kOk) break;
    if (!child->IsKind(XmlReader::NodeKind::Element)) continue;
    // The table may have moved while the previous child was read.
    SvgElementEntry& parent = context.elements[self];
    if (parent.childIndexes.append(context.elementCount) != kOk) return kNoMemory;
    parent.hasChildIndexes = 1;
    ++parent.retainedChildren;
    context.currentParent = self;
    result = walkElement(context, static_cast<const XmlReader::Element&>(*child), rendered, self, readers);
  }
  return result;
}

std::int32_t readDocument(SvgLoadContext& context, std::int32_t file, const ElementReaderTable& readers) noexcept {
  context.document = nullptr;
  const std::int32_t start = raster::seekFile(file, 0, raster::kSeekCurrent);
  const std::int32_t length = fileLength(file);
  if (start < 0 || length < 0) return kReadError;
  context.textBudget = SvgLoadContext::kTextBudgetFloor + SvgLoadContext::kTextBudgetPerDocumentByte * length;
  // One zero byte more than the file holds: the reader stops at a NUL, and
  // when a byte-order mark was skipped the bytes behind the text stay zero.
  auto* bytes = static_cast<char*>(raster::allocate(static_cast<std::size_t>(length) + 1));
  if (bytes == nullptr) return kNoMemory;
  std::int32_t result = kReadError;
  if (raster::readFile(file, bytes, length) > 0) {
    try {
      const std::unique_ptr<XmlReader::Document> document = XmlReader::Parse(bytes, static_cast<std::size_t>(length));
      result = walkRoot(context, *document, readers);
    } catch (const XmlReader::ParsingException&) {
      result = kNotSvg;
    } catch (const std::bad_alloc&) {
      result = kNoMemory;
    }
  }
  context.document = nullptr;
  raster::release(bytes);
  return result;
}

}  // namespace svgfilter::svgread

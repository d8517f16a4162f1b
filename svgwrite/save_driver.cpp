/*
 * Runs a whole save in a fixed order: resolve the path, read the extents, open the file, write the
 * frame and the objects, close. One SaveContext passes through the kernel's enumeration to
 * writeObject as an untyped pointer.
 */
#include "svgwrite/save_driver.h"

#include <memory>
#include <new>
#include <string>

#include "platform/vector_kernel/drawing.h"
#include "platform/vector_kernel/enumerate.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "svgwrite/document_frame.h"
#include "svgwrite/object_writer.h"
#include "svgwrite/output_paths.h"
#include "svgwrite/save_context.h"
#include "svgwrite/svg_writer.h"

namespace svgfilter::svgwrite {
namespace {

void writeRootStart(SVGWriter& writer) {
  writer.startTag("svg", TagForm::kAttributes);
  writer.attributeName("version");
  writer.quotedReal(1.0);
  writer.writeRaw(kRootNamespaces);
  writer.endStartTag();
}

void writeHatchPatterns(SVGWriter& writer) {
  writer.startTag("defs", TagForm::kContent);
  for (std::string_view pattern : kHatchPatterns) writer.writeRaw(pattern);
  writer.closeTag("defs");
}

}  // namespace

std::int32_t saveDocument(vector::VectorHandle& drawing, const char16_t* fileName, std::int32_t saveFormat) noexcept {
  if (fileName == nullptr) return kMissing;
  try {
    const std::u16string path = resolveOutputPath(win32::view16(fileName));
    const auto writer = std::make_unique<SVGWriter>();

    SaveContext context;
    // The extents are read before the file is opened, so a drawing that cannot report them leaves
    // an existing file untouched.
    if (const std::int32_t extents = vector::getExtents(drawing, context.minPoint, context.maxPoint);
        extents != kOk) {
      return extents;
    }
    // Has to be set before any object is written: extents of 1740 by 400 give 870 / 1740 = 0.5.
    context.scale = saveScale(context.minPoint, context.maxPoint);
    context.writer = writer.get();
    context.saveFormat = saveFormat;

    if (const std::int32_t opened = writer->open(path, WriterOptions{}); opened != kOk) return opened;
    writeRootStart(*writer);
    // Defines the patterns ahead of the objects whose fills refer to them by id.
    writeHatchPatterns(*writer);
    const std::int32_t enumerated = vector::enumerateObjects(drawing, writeObject, &context, 0);
    writer->closeTag("svg");
    const std::int32_t closed = writer->close();
    // An enumeration failure came first and outranks the result of closing.
    return enumerated != kOk ? enumerated : closed;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

}  // namespace svgfilter::svgwrite

/*
 * Runs the load in sequence: find the document's folder, read the file into a heap-allocated
 * context, convert that into the drawing. The first failing step ends it.
 */
#include "convert/load_document.h"

#include <memory>
#include <new>
#include <string>

#include "convert/convert_document.h"
#include "convert/external_image_policy.h"
#include "svgfilter/result_codes.h"
#include "svgread/document_reader.h"

namespace svgfilter::convert {

std::int32_t loadDocument(std::int32_t file, vector::VectorHandle& drawing, const LoadOptions& options) noexcept {
  std::string folder;
  std::int32_t result = documentFolderOf(options.fileName, file, folder);
  if (result != kOk) return result;
  const std::unique_ptr<svgread::SvgLoadContext> context(new (std::nothrow) svgread::SvgLoadContext);
  // The non-throwing new reports exhaustion as null; an exception leaving this noexcept function
  // would end the program.
  if (context == nullptr) return kNoMemory;
  result = svgread::readDocument(*context, file, svgread::elementReaders());
  if (result != kOk) return result;
  // The drawing is a packed record: its mode word is read and written by value.
  const std::int32_t mode = drawing.mode;
  drawing.mode = vector::kDrawingCreateMode;
  result = convertDocument(drawing, *context, folder);
  // Put back before the result is returned, so after a failed conversion too.
  drawing.mode = mode;
  return result;
}

}  // namespace svgfilter::convert

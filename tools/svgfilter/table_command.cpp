/*
 * Shows what the reader makes of a document before any drawing is built. runTableCommand checks
 * the signature, reads the document into a load context and prints that context through
 * describeElementTable. The ids are kept in a list apart from the elements and are joined to them
 * by element index.
 */
#include "tools/svgfilter/table_command.h"

#include <cstdio>
#include <string_view>

#include "entry/svg_signature.h"
#include "platform/raster_kernel/files.h"
#include "platform/win32/string16.h"
#include "svgfilter/result_codes.h"
#include "svgread/document_reader.h"
#include "svgread/element_types.h"
#include "tools/svgfilter/report.h"

namespace svgfilter::tool {

nlohmann::ordered_json describeElementTable(const svgread::SvgLoadContext& context, std::int32_t result) {
  nlohmann::ordered_json elements = nlohmann::ordered_json::array();
  // Entries are appended in table order without gaps, so an entry's place in the array equals its
  // table index; the id loop below relies on that.
  for (std::int32_t index = 0; index < context.elementCount; ++index) {
    const svgread::SvgElementEntry& entry = context.elements[index];
    nlohmann::ordered_json out = {{"index", index},
                                  {"element", svgread::elementName(entry.type)},
                                  {"type", entry.type},
                                  {"parent", entry.parent},
                                  {"rendered", entry.rendered},
                                  {"childCount", entry.childCount()},
                                  {"childIndexes", std::vector<std::int32_t>(entry.childIndexes.begin(),
                                                                              entry.childIndexes.end())},
                                  {"retainedChildren", entry.retainedChildren}};
    elements.push_back(std::move(out));
  }
  for (const svgread::SvgIdEntry& id : context.ids) {
    // An id whose index lies outside the table is skipped, since it has no object to go to. If two
    // ids name the same element, the later one replaces the earlier.
    if (id.elementIndex >= 0 && id.elementIndex < context.elementCount) {
      elements[static_cast<std::size_t>(id.elementIndex)]["id"] = std::string(id.id.view());
    }
  }
  return {{"result", result}, {"elements", std::move(elements)}};
}

int runTableCommand(const std::string& file) {
  const std::u16string path = win32::utf8ToUtf16(file);
  const std::int32_t number = raster::openFile(path.c_str(), raster::FileMode::kReadOnly);
  if (number < 0) return reportFailure(kOpenFailed, file);
  svgread::SvgLoadContext context;
  std::int32_t result = entry::isSvgFile(number);
  // The document is read only when the signature check passed; otherwise that check's code is the
  // one reported.
  if (result == kOk) result = svgread::readDocument(context, number, svgread::elementReaders());
  raster::closeFile(number);
  // Printed on failure too, so the entries read before an error can be seen; the error line then
  // follows on standard error.
  std::puts(describeElementTable(context, result).dump(2).c_str());
  return result == kOk ? kExitSuccess : reportFailure(result, file);
}

}  // namespace svgfilter::tool

#include "svgread/id_and_class_tables.h"

#include <utility>

#include "svgfilter/result_codes.h"
#include "svgread/text_scan.h"
#include "svgread/text_values.h"

namespace svgfilter::svgread {
namespace {

bool idTaken(const SvgLoadContext& context, std::string_view id) noexcept {
  for (const SvgIdEntry& entry : context.ids) {
    if (entry.id.view() == id) return true;
  }
  return false;
}

SvgClassEntry* findClass(SvgLoadContext& context, std::string_view name) noexcept {
  for (SvgClassEntry& entry : context.classes) {
    if (entry.name.view() == name) return &entry;
  }
  return nullptr;
}

std::int32_t addClassMember(SvgLoadContext& context, std::string_view name) noexcept {
  if (SvgClassEntry* entry = findClass(context, name)) return entry->members.append(context.elementCount);
  SvgClassEntry added;
  if (added.name.assign(name) != kOk || added.members.append(context.elementCount) != kOk) return kNoMemory;
  return context.classes.append(std::move(added));
}

}  // namespace

std::int32_t registerId(SvgLoadContext& context, std::string_view text) noexcept {
  SvgIdEntry entry{context.elementCount, {}};
  const std::int32_t result = trimCopy(text, entry.id);
  if (result != kOk) return result;
  if (idTaken(context, entry.id.view())) return kDuplicateId;
  return context.ids.append(std::move(entry));
}

std::int32_t registerClasses(SvgLoadContext& context, std::string_view text) noexcept {
  TokenCursor names(text, kWhiteSpace);
  for (std::string_view name; names.next(name);) {
    const std::int32_t result = addClassMember(context, name);
    if (result != kOk) return result;
  }
  return kOk;
}

}  // namespace svgfilter::svgread

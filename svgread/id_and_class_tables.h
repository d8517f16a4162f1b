// The id and class tables of the load context, filled from the id and class
// attributes of every element as it is read.
#pragma once

#include <cstdint>
#include <string_view>

#include "svgread/load_context.h"

namespace svgfilter::svgread {

// id: appends (the current element's index, the trimmed id) to the id
// table. Ids compare byte for byte. kOk; kBadValue for an empty id;
// kDuplicateId when another element has it; kNoMemory.
std::int32_t registerId(SvgLoadContext& context, std::string_view text) noexcept;

// class: the text is cut at white space; the current element's index is
// appended to the member list of each class name (compared byte for byte),
// a name not seen before getting a new entry. kOk or kNoMemory.
std::int32_t registerClasses(SvgLoadContext& context, std::string_view text) noexcept;

// The index of the entry that carries the id (compared byte for byte), or -1.
std::int32_t findId(const SvgLoadContext& context, std::string_view id) noexcept;

}  // namespace svgfilter::svgread

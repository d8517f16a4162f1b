// Object records as the conversions start them: zeroed, the kernel's
// defaults applied, size and kind set, the hidden flag of the current
// element, and copies of the current pen and brush where the kind has them.
#pragma once

#include <cstdint>

#include "convert/converter_state.h"
#include "platform/vector_kernel/drawing.h"

namespace svgfilter::convert {

template <typename Record>
Record startRecord(const ConverterState& state, std::int32_t kind) noexcept {
  Record record{};
  vector::objectDefaults(&record);
  record.header.size = sizeof(Record);
  record.header.kind = kind;
  record.header.flags = state.objectFlags();
  if constexpr (requires { record.pen; }) record.pen = state.paint.pen;
  if constexpr (requires { record.brush; }) record.brush = state.paint.brush;
  return record;
}

}  // namespace svgfilter::convert

// The basic shapes: rect, circle, ellipse, line, polyline and polygon, with
// their lengths in pixels and their geometry mapped by the entry's matrix.
#pragma once

#include <cstdint>

#include "convert/converter_state.h"

namespace svgfilter::convert {

std::int32_t convertRect(ConverterState& state, std::int32_t element) noexcept;
std::int32_t convertCircle(ConverterState& state, std::int32_t element) noexcept;
std::int32_t convertEllipse(ConverterState& state, std::int32_t element) noexcept;
std::int32_t convertLine(ConverterState& state, std::int32_t element) noexcept;
// A filled polyline is an outline-free polygon carrying the fill, then the
// open polyline carrying the stroke.
std::int32_t convertPolyline(ConverterState& state, std::int32_t element) noexcept;
std::int32_t convertPolygon(ConverterState& state, std::int32_t element) noexcept;

// A poly-draw object from the builder's points, for the element. kOk, or
// kNoMemory / the kernel's failure.
class PolyDrawBuilder;
std::int32_t addPolyDraw(ConverterState& state, std::int32_t element, const PolyDrawBuilder& builder,
                         const vector::PenRecord& pen, const vector::BrushRecord& brush, std::int32_t extraFlags) noexcept;

}  // namespace svgfilter::convert

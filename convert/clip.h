// Clipping by clip-path. An element that names a clip path is drawn after
// clip outlines copied from the kernel objects its clipPath's children
// produced (converted earlier, hidden): the first outline replaces the clip,
// later ones add to it. After the element an empty outline removes the clip.
// Outlines go where the element's own objects go, so that a clipped element
// inside a g is clipped where its group is drawn.
#pragma once

#include <cstdint>

#include "convert/converter_state.h"
#include "svgread/presentation.h"

namespace svgfilter::convert {

// The object of the first path child of the element the block's clip-path
// names, or -1.
std::int32_t clipObjectFor(const ConverterState& state, const svgread::SvgPresentation& block) noexcept;

// Adds the outlines of the clipPath that the block's clip-path names. kOk;
// 0 when the id names no clipPath (which ends the walk); a kernel failure;
// kNoMemory.
std::int32_t beginClip(ConverterState& state, const svgread::SvgPresentation& block) noexcept;

// Removes the clip after the clipped element. kOk or the kernel's failure.
std::int32_t endClip(ConverterState& state) noexcept;

}  // namespace svgfilter::convert

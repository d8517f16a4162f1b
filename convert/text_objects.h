// Text objects of the kernel (kind 14) for one run of characters: the font
// block, the alignment, the size, and where each object goes. A run is one
// object, or one object per character when its owner gives several
// positions or rotations.
//
// Positions are kept in the text element's user space and mapped by its
// matrix: the size is scaled by √|det| and the escapement follows the
// kernel's convention (tenths of a degree, counter-clockwise on the page),
// so a matrix that turns the page clockwise by θ subtracts 10 θ.
#pragma once

#include <cstdint>
#include <string_view>

#include "convert/converter_state.h"
#include "convert/matrix.h"
#include "platform/win32/grow_array.h"
#include "svgread/presentation.h"
#include "svgread/values.h"

namespace svgfilter::convert {

// The per-character lists of a run's owner.
struct RunPlacement {
  // x and y of a tspan or tref: absolute positions. Null for a text, and
  // for a tspan or tref that gives none: the run starts from the text
  // position.
  const GrowArray<svgread::SvgLength>* x = nullptr;
  const GrowArray<svgread::SvgLength>* y = nullptr;
  const GrowArray<svgread::SvgLength>* dx = nullptr;
  const GrowArray<svgread::SvgLength>* dy = nullptr;
  const GrowArray<double>* rotate = nullptr;
  // A text's single object takes its escapement from its rotate entry
  // alone; a tspan's or tref's adds it to the writing mode's.
  bool rotateReplacesWritingMode = false;
};

// Adds the run's objects with the pen and brush of the state (the owner's
// paint step has run) and the font of `block`, `matrix` being the text
// element's. `position` is where the run starts when its owner gives no
// position; it becomes where following text continues: after the last
// object, on its baseline, in the writing direction. kOk, or the first
// failure of adding an object (the objects before it stay).
std::int32_t addTextObjects(ConverterState& state, const Matrix& matrix, const svgread::SvgPresentation& block,
                            const RunPlacement& placement, std::u16string_view characters, Point& position) noexcept;

// The font block of the presentation: its face (cut to 31 characters,
// "Arial" when none is given), weight, italic and underline; escapement 0.
// May throw std::bad_alloc.
vector::LogFont fontFor(const svgread::SvgPresentation& block);

}  // namespace svgfilter::convert

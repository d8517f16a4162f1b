// The style attribute: CSS declarations applied to the element's
// presentation block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "svgread/load_context.h"
#include "svgread/presentation.h"

namespace svgfilter::svgread {

// The longest property name or value a declaration may have.
inline constexpr std::size_t kMaxDeclarationPart = 255;

// Cuts the text at ';' and applies each declaration "name:value" in order
// through applyProperty, with every white space character removed from the
// name and from the value ("font-family: Times New Roman" sets the family
// "TimesNewRoman"). A declaration "&name;" with no value is an entity
// reference: the entity's replacement text from the document is read as
// declarations in the same way (without a further entity level), and an
// unknown entity does nothing. A failing declaration does not stop the
// others; the result is that of the last declaration (kOk when there is
// none), so an unknown property fails the attribute only when it comes last.
// A name or value longer than kMaxDeclarationPart is rejected with kBadValue
// and not applied. Running out of memory stops the reading with kNoMemory.
std::int32_t readStyleAttribute(SvgLoadContext& context, SvgPresentation& block, std::string_view text) noexcept;

}  // namespace svgfilter::svgread

// Limits of the XML reader that keep hostile input from exhausting the stack.
#pragma once

#include <cstdint>

namespace XmlReader {

// Deepest element nesting that Parse accepts (the root is level 1); a deeper
// element, or a DTD content-model group nested deeper, raises
// ParsingException with ParseError::TooDeep. Element::GetText follows tspan
// children no deeper than this either.
inline constexpr std::int32_t kMaxNestingDepth = 1024;

}  // namespace XmlReader

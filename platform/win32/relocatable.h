// Types whose objects may be moved by copying their bytes (and then
// forgetting the source), as the growable arrays do when their block moves.
// Plain records are; an owning type opts in with a member
// `using TriviallyRelocatable = void;` when it holds no pointer to itself.
#pragma once

#include <type_traits>

namespace svgfilter {

template <typename T>
concept TriviallyRelocatable =
    std::is_trivially_copyable_v<T> || requires { typename T::TriviallyRelocatable; };

}  // namespace svgfilter

#pragma once

#include <cstddef>
#include <iterator>

namespace Engine {

[[noreturn]] void ThrowIndexError(std::ptrdiff_t index, std::size_t count);

/// `list[index]`, or an IndexError. For indices that come from authored data or from a caller.
template <class List>
decltype(auto) At(List& list, std::ptrdiff_t index) {
    if (static_cast<std::size_t>(index) >= std::size(list)) [[unlikely]] {
        ThrowIndexError(index, std::size(list));
    }
    return list[static_cast<std::size_t>(index)];
}

/// A list's length as the signed type that gameplay code counts in.
template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

} // namespace Engine

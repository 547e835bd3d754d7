#pragma once

#include "engine/core/checked_index.h"
#include "lib/names.h"

#include <vector>

namespace VemorLib {
inline namespace ListExtensions {

/// Throws IndexError for an empty list.
template <class List>
decltype(auto) VemLast(List& list) {
    return At(list, Count(list) - 1);
}

/// Throws IndexError for an empty list.
template <class T>
void VemRemoveLast(std::vector<T>& list) {
    if (list.empty()) {
        ThrowIndexError(-1, 0);
    }
    list.pop_back();
}

template <class T>
std::vector<T> VemCopy(const std::vector<T>& list) {
    return list;
}

} // namespace ListExtensions
} // namespace VemorLib

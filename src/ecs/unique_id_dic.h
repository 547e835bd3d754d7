#pragma once

#include "engine/core/checked_index.h"

#include <utility>
#include <vector>

namespace Vemor::Ecs {

/// A map from small non-negative keys to values, kept as a plain array. A slot that was never
/// written holds `T{}`, not the empty value. A negative key is an IndexError.
template <class T>
class UniqueIdDic {
public:
    UniqueIdDic(T emptyValue, int initSize)
        : values(initSize), length(initSize), emptyValue(std::move(emptyValue)) {}

    /// The slot to write to, good until the next Set. The array lengthens to just hold the key,
    /// while its storage grows geometrically.
    T& Set(int key) { return Holds(key) ? values[key] : GrowTo(key); }

    /// The empty value for a key beyond the array.
    const T& Get(int key) const {
        if (Holds(key)) [[likely]] {
            return values[key];
        }
        return key < 0 ? Engine::At(values, key) : emptyValue;
    }

    /// Stores the empty value. A key beyond the array is an IndexError.
    void Remove(int key) { Engine::At(values, key) = emptyValue; }

private:
    bool Holds(int key) const { return static_cast<unsigned>(key) < static_cast<unsigned>(length); }

    [[gnu::noinline]] T& GrowTo(int key) {
        if (key >= 0) {
            values.resize(static_cast<std::size_t>(key) + 1);
            length = key + 1;
        }
        return Engine::At(values, key);
    }

    std::vector<T> values;
    int length; // of `values`, kept to make Holds a single comparison
    T emptyValue;
};

} // namespace Vemor::Ecs

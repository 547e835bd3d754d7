#pragma once

#include "engine/core/checked_index.h"

#include <algorithm>
#include <cstddef>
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

    /// The slot to write to, good until the next Set. The map lengthens to just hold the key,
    /// while its storage at least doubles, so that ever larger keys cost amortised constant time.
    T& Set(int key) { return Holds(key) ? values[key] : GrowTo(key); }

    /// The empty value for a key beyond the map.
    const T& Get(int key) const {
        if (Holds(key)) [[likely]] {
            return values[key];
        }
        if (key < 0) {
            Engine::ThrowIndexError(key, length);
        }
        return emptyValue;
    }

    /// Stores the empty value. A key beyond the map is an IndexError.
    void Remove(int key) {
        if (!Holds(key)) [[unlikely]] {
            Engine::ThrowIndexError(key, length);
        }
        values[key] = emptyValue;
    }

private:
    bool Holds(int key) const { return static_cast<unsigned>(key) < static_cast<unsigned>(length); }

    [[gnu::noinline]] T& GrowTo(int key) {
        if (key < 0) {
            Engine::ThrowIndexError(key, length);
        }
        if (key >= Engine::Count(values)) {
            // Slots beyond the length are never written, so they still hold `T{}` when reached.
            values.resize(std::max(2 * values.size(), static_cast<std::size_t>(key) + 1));
        }
        length = key + 1;
        return values[key];
    }

    std::vector<T> values; // its size is the capacity
    int length;            // what the map answers for, kept to make Holds a single comparison
    T emptyValue;
};

} // namespace Vemor::Ecs

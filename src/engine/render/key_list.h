#pragma once

#include "engine/core/errors.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace Engine {

/// The few keys of a gradient or a curve, held in place so that making one allocates nothing.
template <class Key>
class KeyList {
public:
    static constexpr std::size_t Capacity = 8;

    /// Throws ArgumentError for no keys, or too many.
    KeyList(std::initializer_list<Key> given) : count(given.size()) {
        if (count == 0 || count > Capacity) {
            throw ArgumentError("a gradient or a curve takes 1 to 8 keys");
        }
        std::ranges::copy(given, keys.begin());
    }

    std::span<const Key> All() const { return {keys.data(), count}; }

    /// The index of the first key at or after `time`; the number of keys if there is none.
    std::size_t FindNext(float time) const {
        std::size_t index = 0;
        while (index < count && keys[index].time < time) {
            ++index;
        }
        return index;
    }

private:
    std::array<Key, Capacity> keys{};
    std::size_t count;
};

} // namespace Engine

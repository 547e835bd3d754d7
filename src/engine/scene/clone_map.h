#pragma once

#include "engine/core/ref.h"

#include <utility>
#include <vector>

namespace Engine {

/// Which part of a clone stands for which part of the original.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy) { pairs.emplace_back(&original, &copy); }

    /// The copy of something inside the original; anything else as it is.
    template <class T>
    Ref<T> Repoint(Ref<T> reference) const {
        const Tracked* target = reference.Get();
        for (const auto& [original, copy] : pairs) {
            if (original == target) {
                return static_cast<T*>(copy);
            }
        }
        return reference;
    }

private:
    std::vector<std::pair<const Tracked*, Tracked*>> pairs;
};

} // namespace Engine

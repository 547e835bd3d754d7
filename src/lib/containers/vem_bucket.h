#pragma once

#include "engine/core/checked_index.h"
#include "engine/math/random.h"

#include <optional>
#include <utility>
#include <vector>

/// A bag that hands out each element a set number of times in random order, and then refills.
/// Every element with draws left is equally likely. An empty bag throws IndexError.
template <class T>
class VemBucket {
public:
    /// A number of 0 adds nothing; a negative one counts as 1.
    void Add(const T& element, int number) {
        if (number != 0) {
            list.push_back({element, number});
            pickList.push_back({element, number});
        }
    }

    T PickRandom() { return buffer ? *std::exchange(buffer, std::nullopt) : Draw(); }

    /// What the next PickRandom will give.
    T Peek() {
        if (!buffer) {
            buffer = Draw();
        }
        return *buffer;
    }

    /// Refills the bag. An element that was peeked at still comes next.
    void Reset() { pickList = list; }

private:
    struct Element {
        T element;
        int number = 0;
    };

    T Draw() {
        if (pickList.empty()) {
            Reset();
        }
        const int index = Engine::Random::Range(0, Engine::Count(pickList));
        Element& picked = Engine::At(pickList, index);
        T element = picked.element;
        if (picked.number > 1) {
            --picked.number;
        } else {
            pickList.erase(pickList.begin() + index);
        }
        return element;
    }

    std::vector<Element> list;     // with the full counts
    std::vector<Element> pickList; // what is left of this cycle
    std::optional<T> buffer;
};

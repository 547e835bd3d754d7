#pragma once

#include "engine/core/checked_index.h"
#include "engine/core/errors.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>

namespace Vemor::Ecs {

/// A growable block of records that are built and changed in place. Lowering the count destroys
/// nothing: a slot keeps its contents, and whatever they own, until it is handed out again.
/// References into the block are good until an Add finds it full.
template <class T>
class DynamicArray {
public:
    using Condition = std::function<bool(T&)>;

    /// Users may lower this to pop or to truncate; only Add raises it.
    int numberOfItems = 0;

    DynamicArray() = default;

    /// A size of 0 or less leaves the allocation to the first Add.
    explicit DynamicArray(int initSize) {
        if (initSize > 0) {
            Reallocate(initSize);
        }
    }

    DynamicArray(DynamicArray&& other) noexcept { *this = std::move(other); }

    DynamicArray& operator=(DynamicArray&& other) noexcept {
        numberOfItems = std::exchange(other.numberOfItems, 0);
        capacity = std::exchange(other.capacity, 0);
        items = std::move(other.items);
        return *this;
    }

    /// The new last slot, holding whatever it held before. A full block doubles first.
    T& Add() {
        if (numberOfItems >= capacity) [[unlikely]] {
            return AddGrowing();
        }
        return items[numberOfItems++];
    }

    T& Push() { return Add(); }

    /// Throws InvalidOperationError when the array is empty.
    void RemoveLast() {
        if (numberOfItems <= 0) [[unlikely]] {
            throw Engine::InvalidOperationError("an empty array has no last element");
        }
        --numberOfItems;
    }

    void Pop() { RemoveLast(); }

    /// Pops, and returns the slot that was left.
    T& TakeLast() {
        RemoveLast();
        return items[numberOfItems];
    }

    /// Removes element `i` by moving the last one into its slot, which is left moved-from. The
    /// delayed calls need this: a copy of an action could allocate, and would keep its captures.
    void SwapRemove(int i) {
        if (const int last = numberOfItems - 1; i != last) {
            (*this)[i] = std::move((*this)[last]);
        }
        RemoveLast();
    }

    /// Removes every match by copying the last element into its slot, so that the slot above the
    /// count keeps a copy of what it held. Each element is tested once.
    void RemoveIfAll(const Condition& condition) {
        for (int i = Find(condition, 0); i < numberOfItems; i = Find(condition, i)) {
            CopyRemove(i);
        }
    }

    void RemoveIfFirst(const Condition& condition) {
        if (const int i = Find(condition, 0); i < numberOfItems) {
            CopyRemove(i);
        }
    }

    /// Any slot of the block, in use or not. Throws IndexError outside the capacity.
    T& operator[](int i) { return items[Checked(i)]; }
    const T& operator[](int i) const { return items[Checked(i)]; }

    /// The slots in use.
    std::span<T> Items() { return {items.get(), static_cast<std::size_t>(numberOfItems)}; }
    std::span<const T> Items() const {
        return {items.get(), static_cast<std::size_t>(numberOfItems)};
    }

    int Capacity() const { return capacity; }

private:
    unsigned Checked(int i) const {
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(capacity)) [[unlikely]] {
            Engine::ThrowIndexError(i, capacity);
        }
        return static_cast<unsigned>(i);
    }

    /// A type that cannot be copied is moved instead.
    void CopyRemove(int i) {
        if constexpr (std::is_copy_assignable_v<T>) {
            if (const int last = numberOfItems - 1; i != last) {
                (*this)[i] = (*this)[last];
            }
            RemoveLast();
        } else {
            SwapRemove(i);
        }
    }

    /// The position of the first match at or after `i`, or the count.
    int Find(const Condition& condition, int i) {
        if (!condition && i < numberOfItems) {
            throw Engine::NullReferenceError("null reference: the condition is not set");
        }
        while (i < numberOfItems && !condition(items[i])) {
            ++i;
        }
        return i;
    }

    /// Kept out of line, so that Add stays small enough to be inlined and needs no registers saved.
    [[gnu::noinline]] T& AddGrowing() {
        Reallocate(capacity > 0 ? 2 * capacity : 1);
        return items[numberOfItems++];
    }

    void Reallocate(int newCapacity) {
        auto block = std::make_unique<T[]>(newCapacity);
        std::move(items.get(), items.get() + capacity, block.get());
        items = std::move(block);
        capacity = newCapacity;
    }

    int capacity = 0;
    std::unique_ptr<T[]> items;
};

} // namespace Vemor::Ecs

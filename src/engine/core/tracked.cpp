/*
 * Hands out slots of a table that handles index, and reuses them through a free list threaded
 * through nextFree. Raising a slot's generation is what expires the handles to it.
 */
#include "engine/core/tracked.h"

#include <vector>

namespace Engine {

constinit Tracked::Slot Tracked::nullSlot{};
constinit Tracked::Slot* Tracked::slots = &nullSlot;
constinit std::uint32_t Tracked::firstFree = 0;

Tracked::Tracked() {
    handle.slot = TakeSlot();
    handle.generation = slots[handle.slot].generation;
    slots[handle.slot].target = this;
}

void Tracked::ExpireHandles() {
    Slot& slot = slots[handle.slot];
    // Makes a second call harmless: after an early expiry the destructor finds a newer generation
    // and leaves the slot alone, even if it has a new owner.
    if (slot.generation == handle.generation) {
        slot = {.target = nullptr, .generation = slot.generation + 1, .nextFree = firstFree};
        firstFree = handle.slot;
    }
}

std::uint32_t Tracked::TakeSlot() {
    if (const std::uint32_t slot = firstFree) {
        firstFree = slots[slot].nextFree;
        return slot;
    }
    // Entry 0 stays the null slot, so real slots start at 1 and firstFree can use 0 for none.
    static auto& table = *new std::vector<Slot>{nullSlot};
    table.emplace_back();
    // Growing may move the table, so the pointer is taken anew.
    slots = table.data();
    return static_cast<std::uint32_t>(table.size() - 1);
}

} // namespace Engine

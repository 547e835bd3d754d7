#pragma once

#include <cstdint>

namespace Engine {

class Tracked;

/// A slot of the process-wide handle table and the generation it had when it was handed out.
/// All zero is the null handle.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// Base of everything that a Ref can point at. Its handles expire when it is destroyed.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Unique among all tracked things that the process ever makes; never 0.
    std::uint64_t InstanceId() const {
        return std::uint64_t{handle.generation} << 32 | handle.slot;
    }

    Handle GetHandle() const { return handle; }

    /// Null for a null or expired handle.
    static Tracked* Resolve(Handle handle) {
        const Slot& slot = slots[handle.slot];
        return slot.generation == handle.generation ? slot.target : nullptr;
    }

protected:
    Tracked();
    ~Tracked() { ExpireHandles(); }

    /// Ends all handles ahead of the destructor, for owners that free the memory later.
    void ExpireHandles();

private:
    struct Slot {
        Tracked* target;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };

    static std::uint32_t TakeSlot();

    // Constant-initialised and never freed, so that handles held in statics are safe at any time.
    static Slot nullSlot;
    static Slot* slots;
    static std::uint32_t firstFree; // 0 when no slot is free

    Handle handle;
};

} // namespace Engine

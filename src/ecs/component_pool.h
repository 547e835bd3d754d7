#pragma once

#include "ecs/component_markers.h"
#include "ecs/dynamic_array.h"

#include <any>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Vemor::Ecs {

/// A pool as seen by code that does not know its component type.
class IComponentPool {
public:
    virtual ~IComponentPool() = default;

    /// True for the pool of a tag type, which has no slots.
    bool IsDataIgnored() const { return isDataIgnored; }

    /// Resets a live slot and takes it back. The slot is lost if its reset hook throws.
    virtual void RecycleComp(int idx) = 0;

    /// True when RecycleComp runs no code of the component type's own: no hook, and no
    /// destructor or assignment beyond copying bytes.
    bool RecyclesQuietly() const { return recyclesQuietly; }

    /// A copy of the slot. Throws InvalidOperationError for a type that cannot be copied.
    virtual std::any DebugGetComponent(int idx) = 0;

    /// Overwrites the slot without running a hook. Throws NullReferenceError for an empty value
    /// or a tag type, and InvalidCastError for a value of another type.
    virtual void DebugSetComponent(int idx, const std::any& o) = 0;

protected:
    IComponentPool(bool isDataIgnored, bool recyclesQuietly)
        : isDataIgnored(isDataIgnored), recyclesQuietly(recyclesQuietly) {}

    [[noreturn]] static void ThrowNotCopyable(const std::type_info& type);
    void CheckDebugValue(const std::any& o, const std::type_info& type) const;

private:
    const bool isDataIgnored;
    const bool recyclesQuietly;
};

/// All components of one type in one world, in numbered slots of one array. The slot given back
/// last is reused first.
///
/// A hook runs on the slot itself. Should it make the pool grow, the slot stays where it was until
/// the hook returns, and only then moves; meanwhile the pool holds a stand-in in its place.
///
/// A type that holds a container of move-only values must delete its own copy constructor, since
/// the container claims to be copyable and the debug accessors would believe it.
template <class T>
class ComponentPool final : public IComponentPool {
public:
    static constexpr bool IsTag = std::is_base_of_v<IComponentIgnoreData, T>;
    static constexpr bool HasCreateHook = std::is_base_of_v<IComponentCustomCreate<T>, T>;
    static constexpr bool HasResetHook = std::is_base_of_v<IComponentCustomReset<T>, T>;

    ComponentPool()
        : IComponentPool(IsTag, IsTag || (!HasResetHook && std::is_trivially_copyable_v<T>)) {}

    /// Always 0 for a tag type.
    int NewComponent() {
        if constexpr (IsTag) {
            return 0;
        } else {
            if (freeComponentIndices.numberOfItems > 0) {
                return freeComponentIndices.TakeLast();
            }
            if (runningHooks && components.numberOfItems == components.Capacity()) [[unlikely]] {
                GrowAroundRunningHooks();
            }
            const int slot = components.numberOfItems;
            components.Add();
            if constexpr (HasCreateHook) {
                RunHook(T::CustomCreate, slot);
            }
            return slot;
        }
    }

    /// Good until the pool next grows. For a tag type: the shared value, whatever `i` is.
    T& GetComponent([[maybe_unused]] int i) {
        if constexpr (IsTag) {
            return ignoreData;
        } else {
            return components[i];
        }
    }

    /// The same for a number that is known to have come from NewComponent.
    T& GetComponentUnchecked(int i) { return IsTag ? ignoreData : components.Items()[i]; }

    void RecycleComp([[maybe_unused]] int idx) override {
        if constexpr (!IsTag) {
            if constexpr (HasResetHook) {
                RunHook(T::CustomReset, idx);
            } else {
                components[idx] = T();
            }
            freeComponentIndices.Add() = idx;
        }
    }

    std::any DebugGetComponent([[maybe_unused]] int idx) override {
        if constexpr (std::is_copy_constructible_v<T>) {
            return GetComponent(idx);
        } else {
            ThrowNotCopyable(typeid(T));
        }
    }

    void DebugSetComponent([[maybe_unused]] int idx, const std::any& o) override {
        CheckDebugValue(o, typeid(T));
        if constexpr (std::is_copy_constructible_v<T>) {
            GetComponent(idx) = std::any_cast<T>(o);
        }
    }

private:
    static constexpr int InitialCapacity = IsTag ? 0 : 64;

    /// A hook that is running on a slot, perhaps in a block that the pool has since outgrown.
    struct RunningHook {
        int slot;
        T* comp;
        RunningHook* outer;
    };

    /// Runs the hook on the slot itself, which stays put even if the hook makes the pool grow.
    void RunHook(void (*hook)(T&), int slot) {
        RunningHook running{slot, &components[slot], runningHooks};
        runningHooks = &running;
        try {
            hook(*running.comp);
        } catch (...) {
            EndHook(running);
            throw;
        }
        EndHook(running);
    }

    void EndHook(const RunningHook& running) {
        runningHooks = running.outer;
        if (T& slot = components[running.slot]; &slot != running.comp) {
            slot = std::move(*running.comp);
        }
        if (!runningHooks) {
            outgrownBlocks.clear();
        }
    }

    /// Doubles the array, leaving the slots that hooks are running on in the old block, which is
    /// kept until the last hook returns.
    [[gnu::noinline]] void GrowAroundRunningHooks() {
        DynamicArray<T> grown(2 * components.Capacity());
        for (int i = 0; i < components.numberOfItems; ++i) {
            T& slot = grown.Add();
            if (!IsRunningHookOn(i)) {
                slot = std::move(components.Items()[i]);
            }
        }
        outgrownBlocks.push_back(std::move(components));
        components = std::move(grown);
    }

    bool IsRunningHookOn(int slot) const {
        for (const RunningHook* running = runningHooks; running; running = running->outer) {
            if (running->slot == slot) {
                return true;
            }
        }
        return false;
    }

    DynamicArray<T> components{InitialCapacity};
    DynamicArray<int> freeComponentIndices{InitialCapacity};
    T ignoreData = T();
    RunningHook* runningHooks = nullptr; // the innermost
    std::vector<DynamicArray<T>> outgrownBlocks;
};

} // namespace Vemor::Ecs

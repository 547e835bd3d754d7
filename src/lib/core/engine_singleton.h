#pragma once

#include "engine/scene/behaviour.h"
#include "lib/core/singleton_slot.h"

namespace VemorLib::Core {

/// Gives the behaviour T one instance, made on first use. T says how with a public member:
///
///     static inline const EngineSingletonAttribute SingletonAttribute{
///         EngineSingletonAttribute::Type::CreateOnNewGameObject, true, ""};
///
/// A second T destroys its own object.
template <class T>
class EngineSingleton : public Behaviour {
public:
    static bool InstanceExists() { return static_cast<bool>(Slot().Instance()); }

    /// Null, with an error in the log, when none could be made.
    static Ref<T> Instance() {
        TouchInstance();
        return static_cast<T*>(Slot().Instance().Get());
    }

    static void TouchInstance() { Slot().Touch(); }

    void OnCreate() final {
        if (Slot().Claim(*this)) {
            OnAwake();
        }
    }

protected:
    EngineSingleton() = default;

    /// In place of OnCreate, and only for the one that became the instance.
    virtual void OnAwake() {}

private:
    static const EngineSingletonAttribute* Attribute() {
        if constexpr (requires { T::SingletonAttribute; }) {
            return &T::SingletonAttribute;
        } else {
            return nullptr;
        }
    }

    static bool IsT(const Component& component) { return dynamic_cast<const T*>(&component); }

    static SingletonSlot& Slot() {
        static SingletonSlot slot(ComponentTypeOf<T>(), IsT, Attribute());
        return slot;
    }
};

} // namespace VemorLib::Core

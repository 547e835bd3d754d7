#pragma once

#include "ecs/filter.h"
#include "ecs/injection.h"
#include "engine/core/ref.h"

#include <span>
#include <type_traits>

namespace Vemor::Ecs {

class System;

/// A field that enlists with its system, so that the manager can fill it.
class InjectedField {
public:
    InjectedField(const InjectedField&) = delete;
    InjectedField& operator=(const InjectedField&) = delete;

    virtual void Fill(World& world, std::span<const Injection> injections) = 0;

protected:
    explicit InjectedField(System* owner);
    ~InjectedField() = default;
};

/// Something that a system needs, declared as the member `Injected<T> name{this};` and filled by
/// SystemManager::Awake. A filter type gets the world's filter. Any other type gets the first
/// injected object that fits, and keeps its value when none does.
///
/// It does not own its target. It is false while empty, or once a Tracked target is destroyed,
/// and throws NullReferenceError when followed then.
template <class T>
class Injected final : private InjectedField {
public:
    explicit Injected(System* owner) : InjectedField(owner) {}

    Injected& operator=(T* object) {
        target = object;
        lifetime = Injection::LifetimeOf(object);
        return *this;
    }

    explicit operator bool() const { return Get() != nullptr; }

    /// The target, or null.
    T* Get() const { return !IsFilter() && Injection::HasExpired(lifetime) ? nullptr : target; }

    T& operator*() const {
        T* object = Get();
        if (!object) [[unlikely]] {
            Engine::ThrowNullReference(typeid(T), lifetime != Engine::Handle{});
        }
        return *object;
    }

    T* operator->() const { return &**this; }

private:
    static constexpr bool IsFilter() {
        return std::is_base_of_v<FilterBase, T> && !std::is_same_v<FilterBase, T>;
    }

    void Fill(World& world, std::span<const Injection> injections) override {
        if constexpr (IsFilter()) {
            target = &world.GetFilter<T>();
        } else {
            for (const Injection& injection : injections) {
                if (const auto object = injection.As<T>()) {
                    target = *object;
                    lifetime = injection.Lifetime();
                    return;
                }
            }
        }
    }

    T* target = nullptr;
    Engine::Handle lifetime;
};

} // namespace Vemor::Ecs

#pragma once

#include "engine/core/tracked.h"

#include <optional>
#include <type_traits>
#include <typeinfo>

namespace Vemor::Ecs {

/// An object on offer to systems, together with the type it was registered as. It is not owned.
class Injection {
public:
    template <class T>
    explicit Injection(T* object)
        : type(&typeid(T)), object(object), throwPointer([](const void* erased) {
              throw static_cast<T*>(const_cast<void*>(erased));
          }),
          lifetime(LifetimeOf(object)) {}

    const std::type_info& Type() const { return *type; }

    /// Expires with the object if that is Tracked; the null handle otherwise.
    Engine::Handle Lifetime() const { return lifetime; }

    /// The object, null or not, provided that the registered type is T or derives from it. Its
    /// run-time type plays no part.
    template <class T>
    std::optional<T*> As() const {
        // A handler is the one place where C++ tests two static types for derivation at run time.
        // This is paid when a level starts, never per frame.
        try {
            throwPointer(HasExpired(lifetime) ? nullptr : object);
        } catch (T* converted) {
            return converted;
        } catch (...) {
        }
        return std::nullopt;
    }

    static bool HasExpired(Engine::Handle lifetime) {
        return lifetime != Engine::Handle{} && !Engine::Tracked::Resolve(lifetime);
    }

    template <class T>
    static Engine::Handle LifetimeOf(T* object) {
        const Engine::Tracked* tracked = nullptr;
        if constexpr (std::is_base_of_v<Engine::Tracked, T>) {
            tracked = object;
        } else if constexpr (std::is_polymorphic_v<T>) {
            tracked = dynamic_cast<const Engine::Tracked*>(object);
        }
        return tracked ? tracked->GetHandle() : Engine::Handle{};
    }

private:
    const std::type_info* type;
    const void* object;
    void (*throwPointer)(const void*);
    Engine::Handle lifetime;
};

} // namespace Vemor::Ecs

#pragma once

#include "engine/core/tracked.h"

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace Engine {

[[noreturn]] void ThrowNullReference(const std::type_info& type, bool wasDestroyed);

/// A checked, non-owning handle to a Tracked thing: false once its target is destroyed, and
/// throwing NullReferenceError when followed then. Holding, copying and testing one needs only a
/// declaration of T.
template <class T>
class Ref {
public:
    using Target = T;

    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : handle(target ? target->GetHandle() : Handle{}) {}

    template <class U>
    requires(!requires { typename U::Target; }) && std::convertible_to<U*, T*> Ref(U& target)
        : handle(target.GetHandle()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : handle(other.GetHandle()) {}

    explicit operator bool() const { return Tracked::Resolve(handle) != nullptr; }

    /// The target, or null. The pointer is good until the end of the frame.
    T* Get() const { return static_cast<T*>(Tracked::Resolve(handle)); }

    T& operator*() const {
        T* target = Get();
        if (!target) [[unlikely]] {
            ThrowNullReference(typeid(T), handle != Handle{});
        }
        return *target;
    }

    T* operator->() const { return &**this; }

    Handle GetHandle() const { return handle; }

    /// Identity: an expired handle still differs from the null handle.
    bool operator==(const Ref&) const = default;

private:
    Handle handle;
};

} // namespace Engine

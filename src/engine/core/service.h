#pragma once

#include "engine/core/errors.h"
#include "engine/core/ref.h"

namespace Engine {

/// Base of the engine's one-of-a-kind parts. Whoever constructs one owns it (the Runtime, or a
/// test that needs only that part); everyone else reaches it through `T::Current()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// Throws NullReferenceError while there is none.
    static T& Current() {
        if (!current) [[unlikely]] {
            ThrowNullReference(typeid(T), false);
        }
        return static_cast<T&>(*current);
    }

    static bool Exists() { return current != nullptr; }

protected:
    Service() {
        if (current) {
            throw InvalidOperationError("an engine service was started twice");
        }
        current = this;
    }

    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

} // namespace Engine

#pragma once

#include "engine/scene/component.h"
#include "lib/core/engine_singleton_attribute.h"
#include "lib/names.h"

#include <string>

namespace VemorLib::Core {

/// Holds and makes the instance of one EngineSingleton class, whichever that is.
class SingletonSlot {
public:
    using Matcher = bool (*)(const Component&);

    /// `attribute` is null for a class that lacks one.
    SingletonSlot(const ComponentType& type, Matcher isOfClass,
                  const EngineSingletonAttribute* attribute);

    Ref<Component> Instance() const { return instance; }

    /// Makes an instance unless there is one. Only the last way to fail is logged.
    void Touch();

    /// Makes a newly created component the instance. If there is another already, it destroys the
    /// newcomer's object instead and returns false.
    bool Claim(Component& newcomer);

private:
    /// What went wrong, or nothing.
    using Failure = std::string;

    bool TryGenerateInstance(EngineSingletonAttribute::Type kind, bool warn);
    Failure FindInScene();
    Failure LoadFromResources();
    Failure CreateOnNewObject();

    Ref<Component> FindOn(const Object& object) const;
    void ApplyLifetime() const;

    const ComponentType& type;
    const Matcher isOfClass;
    const EngineSingletonAttribute* const attribute;
    const std::string name;
    Ref<Component> instance;
};

} // namespace VemorLib::Core

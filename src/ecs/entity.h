#pragma once

#include "engine/core/ref.h"

#include <string>

namespace Vemor::Ecs {

class World;

/// A handle to an entity, copied freely. It is dead once the entity is destroyed or its world is
/// gone. The operations forward to the world, and throw NullReferenceError when there is none.
struct Entity {
    int idx = 0;
    int generationId = 0;
    Engine::Ref<World> world;

    static const Entity Null;

    constexpr Entity() = default;
    constexpr Entity(int idx, int generationId, Engine::Ref<World> world)
        : idx(idx), generationId(generationId), world(world) {}

    /// True for a handle that never had a world. A dead handle is not null.
    bool IsNull() const { return world == nullptr; }
    bool IsAlive() const;

    void Destroy() const;
    void RemoveAllComponents() const;
    void SetName(std::string name) const;

    // These four are described and defined in "ecs/world.h", which their callers include.
    template <class T>
    T& AddComponent() const;
    template <class T>
    T& GetComponent() const;
    template <class T>
    bool HasComponent() const;
    template <class T>
    void RemoveComponent() const;

    /// Equality and the hash ignore the world.
    bool operator==(const Entity& other) const {
        return idx == other.idx && generationId == other.generationId;
    }
    bool Equals(const Entity& other) const { return *this == other; }
    int GetHashCode() const;

    /// "Entity 3, 1" for index 3 in generation 1.
    std::string ToString() const;
};

inline constexpr Entity Entity::Null{-1, -1, nullptr};

} // namespace Vemor::Ecs

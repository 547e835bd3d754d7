#pragma once

#include "bridge/binding/transform_comp.h"
#include "bridge/names.h"
#include "ecs/world.h"
#include "engine/scene/object.h"

#include <span>
#include <vector>

namespace Vemor::VemorEcsEngineIntegration {

class GameObjectEntityPool;

/// The binding: it makes its object the view of an entity.
///
/// Every factory allocates the entity first and converts last, so the object's own create and
/// enable callbacks run before `entity` is set. A template needs a binding on its root, or the
/// factory throws NullReferenceError.
class GameObjectEntity final : public Behaviour {
public:
    Entity entity;                   // Entity::Null while the view waits in its pool
    Ref<GameObjectEntityPool> owner; // null when no pool made the object

    /// Makes the object the view of `e`, by way of a TransformComp.
    void Bind(Entity e);

    /// The conversion: binds `e`, then runs the object's own authoring components in their order.
    void CreateEntity(World& world, Entity e);

    /// With a new, empty object.
    static Entity CreateEntity(World& world);

    static Entity CreateEntity(World& world, Template prefab);
    static void CreateEntity(World& world, Entity entity, Template prefab);
    static Entity CreateEntity(World& world, Template prefab, const Vec3& pos, const Quat& rot);
    static Entity CreateEntity(World& world, Entity entity, Template prefab, const Vec3& pos,
                               const Quat& rot);

    /// The view keeps whatever pose its last user left.
    static Entity CreateEntityPooled(World& world, Template prefab);
    static Entity CreateEntityPooled(World& world, Template prefab, const Vec3& pos,
                                     const Quat& rot);

    /// Converts every binding on the copy's active objects and returns the first one's entity.
    /// Throws IndexError when there is none.
    static Entity CreateEntityRecursive(World& world, Template prefab);

    /// Every binding gets its handle before any is converted, so an authoring component may read
    /// the others'. The handles are also written to `entities`, which must be long enough.
    static void CreateEntityRecursive(World& world,
                                      std::span<const Ref<GameObjectEntity>> gameObjectEntities,
                                      std::span<Entity> entities);

    /// Adds a further binding to an existing object and converts it.
    static Entity BindGameObjectToEntity(World& world, Object& gameObject);

    /// For authoring components: adds a T to `object` that serves `entity` alone. When the entity
    /// lets its view go, the T falls silent at once and is destroyed with the frame, so that this
    /// entity hears nothing more through it and the view's next entity does not inherit it.
    template <class T>
    static Ref<T> AddForEntity(Entity entity, Object& object) {
        const Ref<T> added = object.AddComponent<T>();
        KeepForEntity(entity, added);
        return added;
    }

    /// Silences and destroys what AddForEntity put in place, as the entity lets the view go.
    void DropEntityBehaviours();

private:
    static void KeepForEntity(Entity entity, Ref<Component> behaviour);

    std::vector<Ref<Component>> entityBehaviours; // of the entity that has the view now
};

} // namespace Vemor::VemorEcsEngineIntegration

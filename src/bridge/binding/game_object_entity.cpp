/*
 * Turns scene objects into the views of entities. The factories differ in where the object comes
 * from, be it a new object, a copy of a template or a pooled view, but each ends in the member
 * CreateEntity, which binds the entity and then lets the authoring components add theirs.
 * Behaviours added for one entity are listed on its binding, so that they can be dropped when the
 * view passes on.
 */
#include "bridge/binding/game_object_entity.h"

#include "bridge/binding/pool_manager.h"
#include "bridge/binding/serialized_component.h"
#include "bridge/find_component.h"
#include "engine/core/checked_index.h"
#include "engine/scene/scene.h"

#include <utility>
#include <vector>

namespace Vemor::VemorEcsEngineIntegration {
namespace {

// Calling through the Ref is what fails when the template's root has no binding; by then the
// entity and the copy already exist.
Entity Convert(Ref<GameObjectEntity> binding, World& world, Entity entity) {
    binding->CreateEntity(world, entity);
    return entity;
}

} // namespace

// Links both ways: the binding knows its entity, and the entity finds its object and binding
// through the TransformComp.
void GameObjectEntity::Bind(Entity e) {
    entity = e;
    TransformComp& view = e.AddComponent<TransformComp>();
    view.transform = GetTransform();
    view.gameObjectEntity = this;
}

void GameObjectEntity::CreateEntity(World& world, Entity e) {
    // Has to come first, since KeepForEntity finds the binding through the TransformComp that this
    // adds.
    Bind(e);
    // By index: some authoring components add behaviours to this object. One that is switched
    // off, by either switch, is passed over, as the load's checks count it missing.
    for (std::size_t i = 0; i < Owner().Components().size(); ++i) {
        auto* authoring = dynamic_cast<SerializedComponent*>(Owner().Components()[i].get());
        if (authoring && authoring->add && authoring->IsEnabled()) {
            authoring->AddComponent(e, world);
        }
    }
}

Entity GameObjectEntity::CreateEntity(World& world) {
    return BindGameObjectToEntity(world, *Scene::Current().CreateObject());
}

Entity GameObjectEntity::CreateEntity(World& world, Template prefab) {
    const Entity entity = world.NewEntity();
    CreateEntity(world, entity, prefab);
    return entity;
}

void GameObjectEntity::CreateEntity(World& world, Entity entity, Template prefab) {
    Convert(Scene::Current().Instantiate(prefab)->GetComponent<GameObjectEntity>(), world, entity);
}

Entity GameObjectEntity::CreateEntity(World& world, Template prefab, const Vec3& pos,
                                      const Quat& rot) {
    // The argument is evaluated before the call, so the entity is allocated before the template is
    // copied.
    return CreateEntity(world, world.NewEntity(), prefab, pos, rot);
}

Entity GameObjectEntity::CreateEntity(World& world, Entity entity, Template prefab, const Vec3& pos,
                                      const Quat& rot) {
    const Ref<Object> copy = Scene::Current().Instantiate(prefab, pos, rot);
    return Convert(copy->GetComponent<GameObjectEntity>(), world, entity);
}

Entity GameObjectEntity::CreateEntityPooled(World& world, Template prefab) {
    const Entity entity = world.NewEntity();
    GameObjectEntity& view = PoolManager::GetPool(prefab).GetView();
    view.Owner().SetActive(true);
    return Convert(view, world, entity);
}

Entity GameObjectEntity::CreateEntityPooled(World& world, Template prefab, const Vec3& pos,
                                            const Quat& rot) {
    const Entity entity = world.NewEntity();
    GameObjectEntity& view = PoolManager::GetPool(prefab).GetView();
    // The pose is set while the view is not yet switched on, so its enable callbacks see the new
    // place and not the last user's.
    view.GetTransform().SetPose(pos, rot);
    view.Owner().SetActive(true);
    return Convert(view, world, entity);
}

Entity GameObjectEntity::CreateEntityRecursive(World& world, Template prefab) {
    const Ref<Object> copy = Scene::Current().Instantiate(prefab);
    std::vector<Ref<GameObjectEntity>> bindings;
    // An inactive copy leaves the list empty, so At throws IndexError at the end.
    if (copy->IsActive()) {
        bindings = copy->GetComponentsInChildren<GameObjectEntity>();
    }
    std::vector<Entity> entities(bindings.size());
    CreateEntityRecursive(world, bindings, entities);
    return At(entities, 0);
}

void GameObjectEntity::CreateEntityRecursive(
    World& world, std::span<const Ref<GameObjectEntity>> gameObjectEntities,
    std::span<Entity> entities) {
    for (int i = 0; i < Count(gameObjectEntities); ++i) {
        // The checked access stops a span that is too short here, before any conversion, so the
        // second loop can index it directly. With three bindings and room for two, the third step
        // throws.
        Entity& handle = At(entities, i);
        gameObjectEntities[i]->entity = handle = world.NewEntity();
    }
    for (int i = 0; i < Count(gameObjectEntities); ++i) {
        gameObjectEntities[i]->CreateEntity(world, entities[i]);
    }
}

Entity GameObjectEntity::BindGameObjectToEntity(World& world, Object& gameObject) {
    const Entity entity = world.NewEntity();
    return Convert(gameObject.AddComponent<GameObjectEntity>(), world, entity);
}

void GameObjectEntity::DropEntityBehaviours() {
    // The list is emptied before the loop, so a second call finds nothing to destroy.
    for (const Ref<Component> behaviour : std::exchange(entityBehaviours, {})) {
        if (behaviour) {
            behaviour->SetEnabled(false); // the view may be converted again before the frame ends
            Scene::Current().Destroy(behaviour);
        }
    }
}

// The list belongs to the binding of the entity's view, even when the behaviour sits on another
// object, such as an animator's. Without a TransformComp or a binding nothing is recorded, and
// DropEntityBehaviours will not reach the behaviour.
void GameObjectEntity::KeepForEntity(Entity entity, Ref<Component> behaviour) {
    const TransformComp* view = FindComponent<TransformComp>(entity);
    if (const Ref<GameObjectEntity> binding = view ? view->gameObjectEntity : nullptr) {
        binding->entityBehaviours.push_back(behaviour);
    }
}

} // namespace Vemor::VemorEcsEngineIntegration

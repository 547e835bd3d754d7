/*
 * Ties a scene object to an entity, and can undo the tie without losing the object.
 */
#include "bridge/binding/game_object_entity_extensions.h"

#include "engine/scene/scene.h"

#include <utility>

namespace Vemor::VemorEcsEngineIntegration::GameObjectEntityExtensions {

Entity BindToEntity(Object& gameObject, World& world) {
    return GameObjectEntity::BindGameObjectToEntity(world, gameObject);
}

void Unbind(Entity entity) {
    TransformComp& view = entity.GetComponent<TransformComp>();
    // Emptied before the entity goes, so that TransformComp::CustomReset finds no binding and
    // neither pools nor destroys the object.
    Scene::Current().Destroy(std::exchange(view.gameObjectEntity, nullptr));
    entity.Destroy();
}

} // namespace Vemor::VemorEcsEngineIntegration::GameObjectEntityExtensions

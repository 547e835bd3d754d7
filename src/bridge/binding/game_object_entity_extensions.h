#pragma once

#include "bridge/binding/game_object_entity.h"

namespace Vemor::VemorEcsEngineIntegration::GameObjectEntityExtensions {

/// See GameObjectEntity::BindGameObjectToEntity.
Entity BindToEntity(Object& gameObject, World& world);

/// Destroys the entity and its binding but leaves the object in the scene, and outside any pool.
void Unbind(Entity entity);

} // namespace Vemor::VemorEcsEngineIntegration::GameObjectEntityExtensions

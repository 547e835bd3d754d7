#pragma once

#include "bridge/binding/game_object_entity.h"
#include "tween/tween_factory.h"

namespace Vemor::Tween::TweenExtensions {

/// Begins a sequence on a live entity with a TransformComp, in local or in world space.
inline TweenFactory Tween(Entity entity, bool isLocal) {
    return TweenFactory::CreateFactory(entity, isLocal);
}

/// Binds the object to a new entity first.
inline TweenFactory Tween(Object& gameObject, World& world, bool isLocal) {
    return Tween(GameObjectEntity::BindGameObjectToEntity(world, gameObject), isLocal);
}

} // namespace Vemor::Tween::TweenExtensions

/*
 * Acts on the entity as a step completes: calls a function, destroys the entity or unbinds it.
 */
#include "tween/steps/action_tweens.h"

#include "bridge/binding/game_object_entity_extensions.h"

namespace Vemor::Tween {

void TweenCallback::OnComplete(Entity entity) {
    if (onComplete) {
        onComplete(entity);
    }
}

void DestroyEntityTween::OnComplete(Entity entity) {
    entity.Destroy();
}

void UnbindEntityTween::OnComplete(Entity entity) {
    // A callback may have destroyed the entity by now.
    if (entity.IsAlive()) {
        GameObjectEntityExtensions::Unbind(entity);
    }
}

} // namespace Vemor::Tween

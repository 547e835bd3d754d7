/*
 * Ends an entity's view when its TransformComp is reset, by way of the pool that owns the view or
 * by destroying its object.
 */
#include "bridge/binding/transform_comp.h"

#include "bridge/binding/game_object_entity.h"
#include "bridge/binding/game_object_entity_pool.h"
#include "engine/scene/scene.h"

#include <utility>

namespace Vemor::VemorEcsEngineIntegration::Components {

void TransformComp::CustomReset(TransformComp& comp) {
    const Ref<GameObjectEntity> binding = std::exchange(comp, {}).gameObjectEntity;
    if (!binding) {
        return;
    }
    // Comes before the release, so that a pooled view doesn't carry this entity's behaviours to
    // its next user.
    binding->DropEntityBehaviours();
    if (binding->owner) {
        binding->owner->ReleaseView(*binding);
    } else {
        Scene::Current().Destroy(binding->Owner());
    }
}

} // namespace Vemor::VemorEcsEngineIntegration::Components

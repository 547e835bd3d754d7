#pragma once

#include "bridge/names.h"
#include "ecs/component_markers.h"
#include "ecs/world.h"
#include "engine/scene/transform.h"

namespace Vemor::VemorEcsEngineIntegration {
class GameObjectEntity;
}

namespace Vemor::VemorEcsEngineIntegration::Components {

/// The entity's view: its object in the scene. The view ends with this component, going back to
/// its pool if it has one, and so does what the entity's conversion added for the entity alone.
struct TransformComp : IComponentCustomReset<TransformComp> {
    Ref<Transform> transform;
    Ref<GameObjectEntity> gameObjectEntity; // without one, the object outlives the entity

    static void CustomReset(TransformComp& comp);
};

/// The entity must have a view.
inline Transform& TransformOf(Entity entity) {
    return *entity.GetComponent<TransformComp>().transform;
}

} // namespace Vemor::VemorEcsEngineIntegration::Components

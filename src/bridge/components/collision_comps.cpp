/*
 * Destroys a collision listener when its component is reset, with the component's reference
 * already emptied by then.
 */
#include "bridge/components/collision_comps.h"

#include "engine/scene/scene.h"

#include <utility>

namespace Vemor::VemorEcsEngineIntegration::Components {

void CollisionListenerComp::CustomReset(CollisionListenerComp& comp) {
    Scene::Current().Destroy(std::exchange(comp.listenerMono, nullptr));
}

} // namespace Vemor::VemorEcsEngineIntegration::Components

/*
 * Destroys a trigger listener when its component is reset, emptying the component's reference
 * first.
 */
#include "bridge/components/trigger_comps.h"

#include "engine/scene/scene.h"

#include <utility>

namespace Vemor::VemorEcsEngineIntegration::Components {

void TriggerComp::CustomReset(TriggerComp& comp) {
    Scene::Current().Destroy(std::exchange(comp.triggerMono, nullptr));
}

} // namespace Vemor::VemorEcsEngineIntegration::Components

/*
 * Sets a level up in order: systems, then shared objects, then Awake.
 */
#include "bridge/level/easy_level_controller.h"

namespace Vemor::VemorEcsEngineIntegration {

void EasyLevelController::OnCreate() {
    AddSystems();
    OnInject();
    systemManager.Awake();
}

} // namespace Vemor::VemorEcsEngineIntegration

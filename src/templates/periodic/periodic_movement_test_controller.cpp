/*
 * Registers the level loading system and then the system that moves and swings the scenery, both
 * in group 0.
 */
#include "templates/periodic/periodic_movement_test_controller.h"

#include "bridge/level/level_loading_system.h"
#include "templates/periodic/periodic_transformation_system.h"

namespace VemorGame::Templates::PeriodicMovement {

void PeriodicMovementTestController::AddSystems() {
    constexpr int Group = 0;
    systemManager.AddSystem<LevelLoadingSystem>(Group);
    systemManager.AddSystem<PeriodicTransformationSystem>(Group);
}

} // namespace VemorGame::Templates::PeriodicMovement

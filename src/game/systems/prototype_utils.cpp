/*
 * Ends a level by adding an entity with an outcome component, which PrototypeSystem finds through
 * its filters; a restart goes straight to the scene manager instead.
 */
#include "game/systems/prototype_utils.h"

#include "game/scene/custom_scene_manager.h"
#include "game/systems/prototype_system.h"

namespace VemorGame::PrototypeUtils {

void LevelCompleted(World& world, float delay) {
    world.NewEntity().AddComponent<PrototypeSystem::LevelCompleteComp>().delay = delay;
}

void LevelFailed(World& world, float delay) {
    world.NewEntity().AddComponent<PrototypeSystem::LevelFailedComp>().delay = delay;
}

void RestartLevel() {
    Game::CustomSceneManager::RestartLevel();
}

} // namespace VemorGame::PrototypeUtils

/*
 * Converts the scene's bindings into entities of the level's world when the systems wake.
 */
#include "bridge/level/level_loading_system.h"

#include "bridge/binding/game_object_entity.h"
#include "engine/scene/scene.h"

#include <vector>

namespace Vemor::VemorEcsEngineIntegration {

void LevelLoadingSystem::Awake() {
    const auto bindings = Scene::Current().FindAll<GameObjectEntity>();
    // One default Entity for each binding, so both lists have the same length.
    std::vector<Entity> entities(bindings.size());
    GameObjectEntity::CreateEntityRecursive(*world, bindings, entities);
}

} // namespace Vemor::VemorEcsEngineIntegration

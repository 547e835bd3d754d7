/*
 * Waits for an outcome component to appear in the world, counts its delay down and then opens the
 * matching popup. A win is looked for first, so a loss beside it is ignored.
 */
#include "game/systems/prototype_system.h"

#include "bridge/binding/game_object_entity.h"
#include "bridge/systems/countdown.h"
#include "game/scene/custom_scene_manager.h"
#include "game/services/olvani_sdk_wrapper.h"

namespace VemorGame::Systems {

void PrototypeSystem::Awake() {
    OlvaniSdkWrapper::SendLevelStarted(Game::CustomSceneManager::currentLevel);
}

void PrototypeSystem::Update() {
    if (!levelCompleteFilter->IsEmpty()) {
        // Set from the first frame of the delay, not only when the popup opens.
        levelState->levelCompleted = true;
        if (CountDown(levelCompleteFilter->Get1(0).delay)) {
            // The outcome's entity stays in the filter, so another Update would save, report and
            // open the popup again.
            active = false;
            Game::CustomSceneManager::LevelComplete();
            OlvaniSdkWrapper::SendLevelComplete(Game::CustomSceneManager::currentLevel, 0);
            GameObjectEntity::CreateEntityRecursive(*world,
                                                    prefabReferences->levelCompletePopupPrefab);
        }
    } else if (!levelFailedFilter->IsEmpty()) {
        levelState->levelFailed = true;
        if (CountDown(levelFailedFilter->Get1(0).delay)) {
            active = false;
            GameObjectEntity::CreateEntityRecursive(*world,
                                                    prefabReferences->levelFailedPopupPrefab);
        }
    }
}

} // namespace VemorGame::Systems

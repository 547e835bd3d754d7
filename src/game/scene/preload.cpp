#include "game/scene/preload.h"

#include "game/scene/custom_scene_manager.h"
#include "game/services/vibration_manager.h"
#include "lib/save/data_manager.h"

namespace Game {

void Preload::OnCreate() {
    DataManager::Load();
    VibrationManager::TouchInstance();
    CustomSceneManager::CheckResources(); // a slip in one goes on to no level
    CustomSceneManager::LoadLastUnlockedLevel();
}

} // namespace Game

/*
 * Checks each frame whether either side is out and, at the first that is, stops the game's systems
 * and leaves the outcome to PrototypeUtils.
 */
#include "game/systems/level_state_system.h"

#include "game/shared/constants.h"
#include "game/systems/prototype_utils.h"

namespace VemorGame::Systems {

void LevelStateSystem::Update() {
    constexpr float PopupDelay = 1.0f; // seconds
    const bool won = IsOut(HumanInfo::Type::Enemy);
    if (!won && !IsOut(HumanInfo::Type::Player)) {
        return;
    }

    manager->DisableSystems(Constants::GameSystemGroup);
    if (won) {
        PrototypeUtils::LevelCompleted(*world, PopupDelay);
    } else {
        PrototypeUtils::LevelFailed(*world, PopupDelay);
    }
    // Without this the next frame would find the side still out and add a second outcome.
    active = false;
}

bool LevelStateSystem::IsOut(HumanInfo::Type side) const {
    for (int i : *generatorFilter) {
        if (generatorFilter->Get1(i).type == side) {
            return false;
        }
    }
    // Walkers on a bridge may still capture a generator.
    for (int i : *bridgeFilter) {
        if (bridgeFilter->Get1(i).humanType == side) {
            return false;
        }
    }
    return true;
}

} // namespace VemorGame::Systems

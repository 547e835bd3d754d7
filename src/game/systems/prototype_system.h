#pragma once

#include "ecs/system.h"
#include "game/shared/level_state.h"
#include "game/shared/prefab_references.h"

namespace VemorGame::Systems {

/// Reports the level's start and, once the outcome's delay is over, opens its popup. A win is also
/// saved and reported; a loss is neither.
class PrototypeSystem final : public System {
public:
    struct LevelCompleteComp {
        float delay = 0.0f; // seconds until the popup
    };

    struct LevelFailedComp {
        float delay = 0.0f;
    };

    void Awake() override;
    void Update() override;

private:
    Injected<Filter<LevelCompleteComp>> levelCompleteFilter{this};
    Injected<Filter<LevelFailedComp>> levelFailedFilter{this};
    Injected<PrefabReferences> prefabReferences{this};
    Injected<LevelState> levelState{this};
};

} // namespace VemorGame::Systems

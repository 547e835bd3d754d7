#pragma once

#include "bridge/level/easy_level_controller.h"
#include "game/shared/level_settings.h"
#include "game/shared/level_state.h"
#include "game/shared/prefab_references.h"

namespace VemorGame {

/// Makes a scene a level of the game: the list of its systems, and what they share.
class LevelController final : public EasyLevelController {
public:
    Ref<PrefabReferences> prefabReferences;

    const LevelState& State() const { return levelState; }

    void Describe(Fields& fields) override;
    void OnDrawGizmos() override;

private:
    void OnInject() override;
    void AddSystems() override;

    LevelSettings defaultSettings; // for a scene without a LevelSettingsMono
    LevelState levelState;
};

} // namespace VemorGame

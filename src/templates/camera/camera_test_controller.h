#pragma once

#include "bridge/binding/game_object_entity.h"
#include "bridge/level/easy_level_controller.h"
#include "game/names.h"
#include "game/shared/level_state.h"

namespace VemorGame::CameraSystems {

/// Runs a scene for trying the camera. W, A, S and D move the player, 1 and 2 shake the camera, and
/// Space swings it round to the front.
class CameraTestController final : public EasyLevelController {
public:
    Ref<GameObjectEntity> playerGameObjectEntity;

    void Describe(Fields& fields) override;
    void OnStart() override {} // none of its systems has a start pass

private:
    class TestSystem;

    void OnInject() override { systemManager.Inject(levelState); }
    void AddSystems() override;

    LevelState levelState;
};

} // namespace VemorGame::CameraSystems

#pragma once

#include "engine/scene/behaviour.h"
#include "game/names.h"

namespace VemorGame::SharedData {

/// The opponent's temper in one level.
struct LevelSettings {
    float aiDecisionDuration = 2.0f; // seconds between decisions
    int forceToAttackTurn = 2;       // when outnumbered, it holds back this often and once more

    void Describe(Fields& fields);
};

} // namespace VemorGame::SharedData

namespace VemorGame::Mono {

/// Gives a level its own settings. A level without one has the defaults.
class LevelSettingsMono final : public Behaviour {
public:
    LevelSettings levelSettings;

    void Describe(Fields& fields) override;
};

} // namespace VemorGame::Mono

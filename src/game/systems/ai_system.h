#pragma once

#include "ecs/system.h"
#include "game/components/human_generator_comp.h"
#include "game/shared/level_settings.h"
#include "game/shared/prefab_references.h"

#include <vector>

namespace VemorGame::Systems {

/// The opponent. At a fixed interval it holds back, if it is outnumbered and still has patience, or
/// else sends a random generator of its own against a random one that is not.
class AiSystem final : public System {
public:
    /// Slows the opponent down in the early levels, by changing the level's settings.
    void Awake() override;
    void Update() override;

    /// Empty, with an error in the log, when the navigation mesh has no route.
    static std::vector<Vec3> GetPath(Entity enemyGenerator, Entity targetGenerator);

private:
    void Decide();
    void CreatePath(Entity enemyGenerator, Entity targetGenerator);

    float decisionTimer = 0.0f;       // seconds towards the next decision
    int forceToAttackTurnCounter = 0; // times held back since the last attack
    Injected<Filter<HumanGeneratorComp>> generatorFilter{this};
    Injected<PrefabReferences> prefabReferences{this};
    Injected<LevelSettings> levelSettings{this};

    // Refilled at each decision.
    std::vector<Entity> own;
    std::vector<Entity> targets;
};

} // namespace VemorGame::Systems

#pragma once

#include "bridge/binding/transform_comp.h"
#include "ecs/system.h"
#include "game/components/human_comp.h"
#include "game/shared/prefab_references.h"

namespace VemorGame::Systems {

/// Ends the fights: a human whose time has run out bursts in its side's death effect.
class KillSystem final : public System {
public:
    void Update() override;

private:
    Injected<Filter<HumanComp, KilledComp, TransformComp>> killedHumanFilter{this};
    Injected<PrefabReferences> prefabReferences{this};
};

} // namespace VemorGame::Systems

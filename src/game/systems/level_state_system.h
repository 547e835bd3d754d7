#pragma once

#include "ecs/system.h"
#include "game/components/bridge_comps.h"
#include "game/components/human_generator_comp.h"

namespace VemorGame::Systems {

/// Decides the level, once: a side is out when it has neither a generator nor a bridge. If both go
/// out in the same frame, the player wins.
class LevelStateSystem final : public System {
public:
    void Update() override;

private:
    bool IsOut(HumanInfo::Type side) const;

    Injected<Filter<HumanGeneratorComp>> generatorFilter{this};
    Injected<Filter<BridgeComp>> bridgeFilter{this};
};

} // namespace VemorGame::Systems

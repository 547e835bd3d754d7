#pragma once

#include "ecs/system.h"
#include "game/components/bridge_comps.h"
#include "game/components/human_generator_comp.h"
#include "game/shared/prefab_references.h"

namespace VemorGame::Systems {

/// Grows each launched bridge to its target, then sends all the source's humans across, and takes
/// the bridge away behind the last of them.
class BridgeSystem final : public System {
public:
    // Of the growing front.
    static constexpr float ActivatorInitSpeed = 5.0f;     // units per second
    static constexpr float ActivatorAcceleration = 75.0f; // units per second, each second

    /// Gives a bridge entity its side, its ends and its route, and starts it growing.
    static void Launch(Entity bridgeEntity, HumanInfo::Type side, Entity fromGenerator,
                       Entity toGenerator, std::vector<Vec3> route);

    void Update() override;

private:
    void Grow(Entity entity, const BridgeComp& bridge, BridgeGeneratorComp& growth);
    void Arrive(Entity entity, BridgeComp bridge);

    Injected<Filter<BridgeComp, BridgeGeneratorComp>> generationFilter{this};
    Injected<Filter<BridgeComp, BridgeActiveComp>> activeBridgeFilter{this};
    Injected<PrefabReferences> prefabReferences{this};
};

} // namespace VemorGame::Systems

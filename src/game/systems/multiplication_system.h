#pragma once

#include "bridge/binding/transform_comp.h"
#include "bridge/components/trigger_comps.h"
#include "ecs/system.h"
#include "game/components/multiplication_comps.h"
#include "game/shared/prefab_references.h"
#include "lib/core/timer.h"

namespace VemorGame::Systems {

/// The gates. One at a time, picked at random, rises from the sea, stays a while and sinks; each
/// walker that enters it gets copies stacked on its head.
class MultiplicationSystem final : public System {
public:
    static constexpr float SurfacedY = 0.0f;
    static constexpr float SubmergedY = -5.0f;

    /// On the gate whose turn it is. The timers run one after another.
    struct RevealComp {
        Timer surfacedTimer;
        Timer waitTimer;
        Timer submergeTimer;
    };

    void Awake() override;
    void Update() override;

private:
    void RevealAGate();
    void CloneEnteredWalkers(Entity gate, int multiplier, const TriggerEnteredEventComp& entered);
    void Clone(Entity walker, int copies, int gateHash);

    Injected<Filter<MultiplicationComp, TriggerEnteredEventComp, TransformComp>> enteredMultiplier{
        this};
    Injected<Filter<MultiplicationComp, TransformComp>::Exclude<RevealComp>> multiplierFilter{this};
    Injected<Filter<MultiplicationComp, TransformComp, RevealComp>> revealedFilter{this};
    Injected<PrefabReferences> prefabReferences{this};
};

} // namespace VemorGame::Systems

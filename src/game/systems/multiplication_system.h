#pragma once

#include "bridge/binding/transform_comp.h"
#include "bridge/components/trigger_comps.h"
#include "ecs/system.h"
#include "game/components/human_comp.h"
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
    /// Humans alive in a level, past which a gate lets walkers through without copies: many times
    /// as many as any level holds, and few enough that no row of gates fills the memory.
    static constexpr int MostHumans = 5'000;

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
    /// `room` is the humans that may still be made.
    void CloneEnteredWalkers(Entity gate, int multiplier, const TriggerEnteredEventComp& entered,
                             int& room);
    void Clone(Entity walker, int copies, int gateHash);

    Injected<Filter<MultiplicationComp, TriggerEnteredEventComp, TransformComp>> enteredMultiplier{
        this};
    Injected<Filter<MultiplicationComp, TransformComp>::Exclude<RevealComp>> multiplierFilter{this};
    Injected<Filter<MultiplicationComp, TransformComp, RevealComp>> revealedFilter{this};
    Injected<Filter<HumanComp>> humanFilter{this};
    Injected<PrefabReferences> prefabReferences{this};
};

} // namespace VemorGame::Systems

#pragma once

#include "bridge/binding/transform_comp.h"
#include "bridge/components/rigidbody_comp.h"
#include "ecs/system.h"
#include "templates/periodic/periodic_comps.h"

/// Moves and swings scenery back and forth for ever. A rigid body pauses its entity's cycle.
class PeriodicTransformationSystem final : public Vemor::Ecs::System {
public:
    void Update() override;

private:
    template <class Cycle>
    using Movers = Vemor::Ecs::Injected<typename Vemor::Ecs::Filter<
        Vemor::VemorEcsEngineIntegration::TransformComp,
        Cycle>::template Exclude<Vemor::VemorEcsEngineIntegration::RigidbodyComp>>;

    Movers<VemorGame::Templates::PeriodicMovement::PeriodicTranslateComp> translateFilter{this};
    Movers<VemorGame::Templates::PeriodicMovement::PeriodicRotateComp> rotationFilter{this};
};

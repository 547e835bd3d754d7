#pragma once

#include "bridge/components/collision_comps.h"
#include "ecs/system.h"

namespace Vemor::VemorEcsEngineIntegration::Systems {

/// Turns buffered contacts into event components. Every system sees each of them once: later
/// systems in this frame, earlier ones in the next.
class CollisionSystem final : public System {
public:
    void Update() override;

private:
    Injected<Filter<CollisionListenerComp>> listeners{this};
    Injected<Filter<OnCollisionEnterEventComp>> enterEvents{this};
    Injected<Filter<OnCollisionExitEventComp>> exitEvents{this};
};

} // namespace Vemor::VemorEcsEngineIntegration::Systems

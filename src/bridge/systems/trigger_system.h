#pragma once

#include "bridge/components/trigger_comps.h"
#include "ecs/system.h"

namespace Vemor::VemorEcsEngineIntegration {

/// Does for trigger entries and exits what CollisionSystem does for contacts.
class TriggerSystem final : public System {
public:
    void Update() override;

private:
    Injected<Filter<TriggerComp>> triggers{this};
    Injected<Filter<TriggerEnteredEventComp>> triggerEnteredEvents{this};
    Injected<Filter<TriggerExitEventComp>> triggerExitEvents{this};
};

} // namespace Vemor::VemorEcsEngineIntegration

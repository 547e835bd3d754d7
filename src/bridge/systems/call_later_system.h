#pragma once

#include "bridge/components/call_later_comp.h"
#include "ecs/system.h"

namespace Vemor::VemorEcsEngineIntegration::Systems {

/// Counts each CallLaterComp down and runs its action in the frame after the time has run out. An
/// action that throws is tried again in the next frame.
class CallLaterSystem final : public System {
public:
    void Update() override;

private:
    Injected<Filter<CallLaterComp>> callLaterFilter{this};
};

} // namespace Vemor::VemorEcsEngineIntegration::Systems

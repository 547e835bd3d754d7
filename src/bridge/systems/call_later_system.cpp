#include "bridge/systems/call_later_system.h"

#include "bridge/find_component.h"
#include "bridge/systems/countdown.h"

namespace Vemor::VemorEcsEngineIntegration::Systems {

void CallLaterSystem::Update() {
    for (int i : *callLaterFilter) {
        const Entity entity = callLaterFilter->GetEntity(i);
        CallLaterComp* call = FindComponent<CallLaterComp>(entity);
        if (!call || !CountDown(call->timer)) {
            continue;
        }
        // A copy, because the action may move or reset the component that holds it.
        if (const auto action = call->action) {
            action(entity);
        }
        entity.RemoveComponent<CallLaterComp>();
    }
}

} // namespace Vemor::VemorEcsEngineIntegration::Systems

#pragma once

#include "bridge/components/trigger_mono.h"
#include "ecs/component_markers.h"

namespace Vemor::VemorEcsEngineIntegration::Components {

/// Has TriggerSystem publish the listener's reports. The listener ends with this component.
struct TriggerComp : IComponentCustomReset<TriggerComp> {
    Ref<TriggerMono> triggerMono;

    static void CustomReset(TriggerComp& comp);
};

/// Present from one run of TriggerSystem to the next, and never empty.
template <class Event>
struct TriggerEvent : IComponentCustomCreate<Event>, IComponentCustomReset<Event> {
    /// In the order reported. Any of them may have been destroyed since, so test before following.
    std::vector<Ref<Collider>> colliders;

    static void CustomCreate(Event& comp) { comp.colliders = MakeEventList<Ref<Collider>>(); }
    static void CustomReset(Event& comp) { comp.colliders.clear(); }
};

struct TriggerEnteredEventComp : TriggerEvent<TriggerEnteredEventComp> {};
struct TriggerExitEventComp : TriggerEvent<TriggerExitEventComp> {};

} // namespace Vemor::VemorEcsEngineIntegration::Components

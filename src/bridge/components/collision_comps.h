#pragma once

#include "bridge/components/collision_listener_mono.h"
#include "ecs/component_markers.h"

namespace Vemor::VemorEcsEngineIntegration::Components {

/// Has CollisionSystem publish the listener's contacts. The listener ends with this component.
struct CollisionListenerComp : IComponentCustomReset<CollisionListenerComp> {
    Ref<CollisionListenerMono> listenerMono;

    static void CustomReset(CollisionListenerComp& comp);
};

/// Present from one run of CollisionSystem to the next, and never empty.
template <class Event>
struct CollisionEvent : IComponentCustomCreate<Event>, IComponentCustomReset<Event> {
    std::vector<Contact> collisions; // in the order reported

    static void CustomCreate(Event& comp) { comp.collisions = {}; }
    static void CustomReset(Event& comp) { comp.collisions.clear(); }
};

struct OnCollisionEnterEventComp : CollisionEvent<OnCollisionEnterEventComp> {};
struct OnCollisionExitEventComp : CollisionEvent<OnCollisionExitEventComp> {};

} // namespace Vemor::VemorEcsEngineIntegration::Components

#include "bridge/systems/collision_system.h"

#include "bridge/systems/listener_events.h"

namespace Vemor::VemorEcsEngineIntegration::Systems {

void CollisionSystem::Update() {
    using Enter = OnCollisionEnterEventComp;
    using Exit = OnCollisionExitEventComp;

    RetractEvents(*enterEvents);
    RetractEvents(*exitEvents);
    for (int i : *listeners) {
        // A listener may have gone ahead of its entity, with the object that it was on.
        if (CollisionListenerMono* listener = listeners->Get1(i).listenerMono.Get()) {
            const Entity entity = listeners->GetEntity(i);
            PublishEvent<Enter>(entity, listener->onCollisionEnter, &Enter::collisions);
            PublishEvent<Exit>(entity, listener->onCollisionExit, &Exit::collisions);
        }
    }
}

} // namespace Vemor::VemorEcsEngineIntegration::Systems

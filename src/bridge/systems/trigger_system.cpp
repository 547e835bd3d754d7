/*
 * Gives each buffered trigger contact a life of one run: the events of the last run are removed,
 * then each listener's buffers become new ones.
 */
#include "bridge/systems/trigger_system.h"

#include "bridge/systems/listener_events.h"

namespace Vemor::VemorEcsEngineIntegration {

void TriggerSystem::Update() {
    using Enter = TriggerEnteredEventComp;
    using Exit = TriggerExitEventComp;

    // Retracting must come first, or it would remove the events published below.
    RetractEvents(*triggerEnteredEvents);
    RetractEvents(*triggerExitEvents);
    for (int i : *triggers) {
        if (TriggerMono* listener = triggers->Get1(i).triggerMono.Get()) {
            const Entity entity = triggers->GetEntity(i);
            PublishEvent<Enter>(entity, listener->enteredColliders, &Enter::colliders);
            PublishEvent<Exit>(entity, listener->exitedColliders, &Exit::colliders);
        }
    }
}

} // namespace Vemor::VemorEcsEngineIntegration

/*
 * Gathers the trigger reports of colliders on several objects into one TriggerMono. ListenTo puts
 * a TriggerChildMono beside a collider, and that passes reports on while its target is live.
 * Requests made before OnCreate wait in awaitedColliders, and OnDestroy removes the forwarders.
 */
#include "bridge/components/trigger_mono.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <utility>

namespace Vemor::VemorEcsEngineIntegration::Components {

void TriggerMono::ListenTo(Collider& collider) {
    if (!created) {
        awaitedColliders.push_back(collider);
        return;
    }
    // The physics reports to the collider's object and to that of its body.
    const Ref<RigidBody> body = collider.Body();
    // A second collider on an object that is heard already gets no forwarder, since two would
    // report the same entry twice.
    if (Hears(collider.Owner()) || (body && Hears(body->Owner()))) {
        return;
    }
    forwarders.push_back(collider.Owner().AddComponent<TriggerChildMono>());
    forwarders.back()->triggerMono = this;
}

bool TriggerMono::Hears(const Object& object) const {
    // A forwarder may have gone with its object, so each reference is tested before it is
    // followed.
    const auto isOnObject = [&](Ref<Component> each) { return each && &each->Owner() == &object; };
    return &object == &Owner() || std::ranges::any_of(forwarders, isOnObject);
}

void TriggerMono::OnCreate() {
    // Set before the loop, or ListenTo would only queue the colliders again.
    created = true;
    for (const Ref<Collider> collider : std::exchange(awaitedColliders, {})) {
        if (collider) {
            ListenTo(*collider);
        }
    }
}

void TriggerMono::OnDestroy() {
    for (Ref<TriggerChildMono> forwarder : forwarders) {
        Scene::Current().Destroy(forwarder);
    }
}

void TriggerChildMono::Describe(Fields& fields) {
    fields("triggerMono", triggerMono);
}

void TriggerChildMono::OnTriggerEnter(Ref<Collider> other) {
    if (triggerMono && triggerMono->IsLive()) {
        triggerMono->OnTriggerEnter(other);
    }
}

void TriggerChildMono::OnTriggerExit(Ref<Collider> other) {
    if (triggerMono && triggerMono->IsLive()) {
        triggerMono->OnTriggerExit(other);
    }
}

} // namespace Vemor::VemorEcsEngineIntegration::Components

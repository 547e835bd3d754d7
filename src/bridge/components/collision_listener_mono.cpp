/*
 * Forwards an object's contacts to a CollisionListenerMono elsewhere, which stores them until they
 * are collected.
 */
#include "bridge/components/collision_listener_mono.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"

namespace Vemor::VemorEcsEngineIntegration::Components {

void CollisionListenerChildMono::Describe(Fields& fields) {
    fields("triggerMono", triggerMono);
}

void CollisionListenerChildMono::OnContactBegin(const Contact& contact) {
    if (ShouldForward(contact)) {
        triggerMono->OnContactBegin(contact);
    }
}

void CollisionListenerChildMono::OnContactEnd(const Contact& contact) {
    if (ShouldForward(contact)) {
        triggerMono->OnContactEnd(contact);
    }
}

bool CollisionListenerChildMono::ShouldForward(const Contact& contact) const {
    const Ref<RigidBody> body = contact.ownCollider ? contact.ownCollider->Body() : nullptr;
    // With the listener on object A, a contact of a collider whose body is on A is dropped, or it
    // would be stored twice. A body on another object, or no body, lets it through.
    return triggerMono && !(body && &body->Owner() == &triggerMono->Owner());
}

} // namespace Vemor::VemorEcsEngineIntegration::Components

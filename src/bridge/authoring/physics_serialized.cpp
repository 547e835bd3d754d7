/*
 * Connects an entity to the physics of its view: the body itself, the contacts of a body, or the
 * entries and exits of triggers. The two listening classes add a behaviour through AddForEntity
 * and store it in a component, so the behaviour goes when the entity lets the view go.
 */
#include "bridge/authoring/physics_serialized.h"

#include "bridge/binding/game_object_entity.h"
#include "bridge/components/collision_comps.h"
#include "bridge/components/rigidbody_comp.h"
#include "bridge/components/trigger_comps.h"
#include "engine/physics/collider.h"

namespace Vemor::VemorEcsEngineIntegration::SerializedComponents {

void RigidBodySerialized::AddComponent(Entity entity, World&) {
    // Looks on this object alone, and the result is stored as found, so it is null when there is
    // no body here.
    entity.AddComponent<RigidbodyComp>().engineRigidbody = Owner().GetComponent<RigidBody>();
}

void CollisionListenerSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("rigidBody", rigidBody).NotNull().Active(); // whose object hears the contacts
}

void CollisionListenerSerialized::AddComponent(Entity entity, World&) {
    // Placed on the body's object, which may be a descendant, while the component goes on the
    // entity of this one.
    const auto listener =
        GameObjectEntity::AddForEntity<CollisionListenerMono>(entity, rigidBody->Owner());
    entity.AddComponent<CollisionListenerComp>().listenerMono = listener;
}

void TriggerSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields.BesideOrBelow<Collider>(
        [](const Component& collider) {
            return static_cast<const Collider&>(collider).IsTrigger();
        },
        " that is a trigger");
    fields.HandsOnTo<TakesTriggerEntries>("component that takes the trigger's entries",
                                          ", to which this TriggerSerialized gives them");
}

void TriggerSerialized::AddComponent(Entity entity, World&) {
    const auto listener = GameObjectEntity::AddForEntity<TriggerMono>(entity, Owner());
    // Set before the early return below, so the entity has its listener whether or not there is a
    // body.
    entity.AddComponent<TriggerComp>().triggerMono = listener;
    if (Owner().GetComponent<RigidBody>()) {
        return; // a body's object hears of all its colliders
    }
    for (Ref<Collider> collider : Owner().GetComponentsInChildren<Collider>()) {
        // With two triggers and one solid collider here or below, ListenTo runs twice.
        if (collider->IsTrigger()) {
            listener->ListenTo(*collider);
        }
    }
}

} // namespace Vemor::VemorEcsEngineIntegration::SerializedComponents

#pragma once

#include "bridge/binding/serialized_component.h"
#include "engine/physics/rigid_body.h"

namespace Vemor::VemorEcsEngineIntegration::SerializedComponents {

/// Takes the body on this very object, if there is one.
class RigidBodySerialized final : public SerializedComponent {
public:
    void AddComponent(Entity entity, World& world) override;
};

/// Gives the entity the contacts of a body.
class CollisionListenerSerialized final : public SerializedComponent {
public:
    Ref<RigidBody> rigidBody; // by default the first on this object or below it

    void Describe(Fields& fields) override;
    void OnValidate() override { FillFromChildren(rigidBody); }
    void AddComponent(Entity entity, World& world) override;
};

/// What an authoring component takes on when it takes the entries and exits that a
/// TriggerSerialized beside it gives their entity, as a gate's multiplier does. Nothing else hears
/// a trigger, so each needs one.
class TakesTriggerEntries {
public:
    virtual ~TakesTriggerEntries() = default;
};

/// Gives the entity the entries and exits of this object's body or, without one, of the triggers
/// on this object and its active descendants, for the TakesTriggerEntries beside it.
class TriggerSerialized final : public SerializedComponent {
public:
    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace Vemor::VemorEcsEngineIntegration::SerializedComponents

#pragma once

#include "bridge/binding/serialized_component.h"
#include "engine/animation/animator.h"

namespace Vemor::VemorEcsEngineIntegration::SerializedComponents {

/// A load refuses one without an animator; one made in code without it logs an error and writes
/// nothing.
class AnimatorSerialized final : public SerializedComponent {
public:
    Ref<Animator> animator; // by default the first on this object or below it
    bool listenIk = false;

    void Describe(Fields& fields) override;
    void OnValidate() override { FillFromChildren(animator); }
    void AddComponent(Entity entity, World& world) override;
};

} // namespace Vemor::VemorEcsEngineIntegration::SerializedComponents

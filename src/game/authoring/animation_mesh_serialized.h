#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/names.h"

namespace VemorGame::SerializedComponents {

class AnimationMeshSerialized final : public SerializedComponent {
public:
    int animationIdx = 0;
    int materialIdx = 0;

    void Describe(Fields& fields) override;
    void OnDrawGizmos() override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace VemorGame::SerializedComponents

#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/names.h"

namespace VemorGame::SerializedComponents {

class AnimationMeshSerialized final : public SerializedComponent {
public:
    int animationIdx = 0; // AnimationMeshGenerator::Idle or Running
    int materialIdx = 0;  // a side, as HumanInfo::Type counts them

    void Describe(Fields& fields) override;
    void OnValidate() override;
    void OnDrawGizmos() override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace VemorGame::SerializedComponents

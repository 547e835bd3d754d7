#include "game/authoring/animation_mesh_serialized.h"

#include "engine/render/debug_draw.h"
#include "game/components/animation_mesh_comp.h"

namespace VemorGame::SerializedComponents {

void AnimationMeshSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("animationIdx", animationIdx);
    fields("materialIdx", materialIdx);
}

void AnimationMeshSerialized::OnDrawGizmos() {
    constexpr float Radius = 0.5f;
    DebugDraw::Current().Sphere(GetTransform().Position(), Radius, Colors::White);
}

void AnimationMeshSerialized::AddComponent(Entity entity, World&) {
    entity.AddComponent<AnimationMeshComp>() = {animationIdx, materialIdx};
}

} // namespace VemorGame::SerializedComponents

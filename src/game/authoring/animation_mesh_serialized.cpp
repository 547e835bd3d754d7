/*
 * Hands the animation and material picked in the scene to the entity as an AnimationMeshComp.
 * OnValidate bounds the two numbers, and AddComponent copies them unchanged.
 */
#include "game/authoring/animation_mesh_serialized.h"

#include "engine/render/debug_draw.h"
#include "engine/scene/require_between.h"
#include "game/components/animation_mesh_comp.h"
#include "game/shared/animation_mesh_generator.h"
#include "game/shared/human_info.h"

namespace VemorGame::SerializedComponents {

void AnimationMeshSerialized::Describe(Fields& fields) {
    SerializedComponent::Describe(fields);
    fields("animationIdx", animationIdx);
    fields("materialIdx", materialIdx);
}

void AnimationMeshSerialized::OnValidate() {
    // Each picks one of a few, and a wrong one would fail again in every frame that draws it.
    RequireBetween("animationIdx", animationIdx, AnimationMeshGenerator::Idle,
                   AnimationMeshGenerator::Running);
    // A range check, so it leans on Player and Natural being the first and last sides in the enum.
    RequireBetween("materialIdx", materialIdx, static_cast<int>(HumanInfo::Type::Player),
                   static_cast<int>(HumanInfo::Type::Natural));
}

void AnimationMeshSerialized::OnDrawGizmos() {
    constexpr float Radius = 0.5f;
    DebugDraw::Current().Sphere(GetTransform().Position(), Radius, Colors::White);
}

void AnimationMeshSerialized::AddComponent(Entity entity, World&) {
    // Filled by position, so the order here must match the members of AnimationMeshComp.
    entity.AddComponent<AnimationMeshComp>() = {animationIdx, materialIdx};
}

} // namespace VemorGame::SerializedComponents

#pragma once

#include "bridge/binding/transform_comp.h"
#include "ecs/system.h"
#include "game/components/animation_mesh_comp.h"
#include "game/shared/animation_mesh_generator.h"
#include "game/shared/prefab_references.h"
#include "lib/core/timer.h"

#include <array>

namespace VemorGame::Systems {

/// Draws the crowd from the baked animations. All humans in one animation show the same frame, so
/// the draws merge into a handful of instanced calls.
class AnimationMeshSystem final : public System {
public:
    void Update() override;

private:
    void DrawHumans();
    void AdvanceClocks();

    Injected<Filter<AnimationMeshComp, TransformComp>> playerFilter{this};
    Injected<AnimationMeshGenerator> animationMeshGenerator{this};
    Injected<PrefabReferences> prefabReferences{this};

    // By animation index.
    std::array<Timer, 2> animationTimers{Timer(1.0f), Timer(0.5f)};
    std::array<bool, 2> looped{true, true};

    // One frame: the side's part, then the shared part.
    std::array<Asset<Mesh>, AnimationMeshGenerator::MostSubMeshes> buffer;
};

} // namespace VemorGame::Systems

#pragma once

#include "bridge/binding/transform_comp.h"
#include "ecs/system.h"
#include "game/components/animation_mesh_comp.h"
#include "game/components/path_follower_comp.h"
#include "game/shared/prefab_references.h"

namespace VemorGame::Systems {

/// Walks humans over their bridges. At the end each joins, falls, fights or captures, by the state
/// that the arrivals before it have left the target in.
class PathFollowerSystem final : public System {
public:
    void Update() override;

private:
    /// `lastStep` is the human's movement in this frame.
    void Arrive(Entity human, const PathFollowerComp& follower, const Vec3& lastStep);

    Injected<Filter<PathFollowerComp, TransformComp, AnimationMeshComp>> pathFollowerFilter{this};
    Injected<PrefabReferences> prefabReferences{this};
};

} // namespace VemorGame::Systems

/*
 * Keeps a polyline in local and in world positions and forwards every walk to PathMath. The
 * progress lives in the caller's PathWalker, so the walking methods are const and several walkers
 * can share one path.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "game/path/path_math.h"

namespace VemorGame::Templates::Path {

/// An authored polyline. Walking uses `worldPositions`.
class Path final : public Behaviour {
public:
    bool snap = false;
    std::vector<Vec3> localPositions;
    // Walkers hold indices into this list, so it must not shrink while one is under way.
    std::vector<Vec3> worldPositions;

    PathWalker GetStartWalker() const { return PathMath::GetStartWalker(worldPositions); }
    PathWalker GetEndWalker() const { return PathMath::GetEndWalker(worldPositions); }

    void Walk(PathWalker& walker, float movement) const {
        PathMath::Walk(worldPositions, walker, movement);
    }
    void WalkBack(PathWalker& walker, float movement) const {
        PathMath::WalkBack(worldPositions, walker, movement);
    }
    PathWalker GetClosestPointOnPath(const Vec3& pos) const {
        return PathMath::GetClosestPointOnPath(worldPositions, pos);
    }

    void Describe(Fields& fields) override;
    void OnReset() override;
};

} // namespace VemorGame::Templates::Path

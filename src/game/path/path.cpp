/*
 * Describes an authored path and gives it a first shape on reset.
 */
#include "game/path/path.h"

#include "engine/scene/fields.h"

namespace VemorGame::Templates::Path {

void Path::Describe(Fields& fields) {
    fields("snap", snap);
    fields("localPositions", localPositions);
    fields("worldPositions", worldPositions);
}

void Path::OnReset() {
    // Two points make one segment, the least that a search for the closest point can work on.
    localPositions = {{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
    worldPositions.clear();
    for (const Vec3& position : localPositions) {
        // Uses the transform as it stands now: an unrotated, unscaled object at x = 5 gets points
        // at x = 6 and 7.
        worldPositions.push_back(GetTransform().TransformPoint(position));
    }
}

} // namespace VemorGame::Templates::Path

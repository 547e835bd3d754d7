#pragma once

#include "engine/math/vector.h"
#include "game/names.h"

#include <vector>

namespace VemorGame::Components {

/// A bridge's route. Its walkers share it, so they finish their way when the bridge has gone.
struct BridgePath {
    static constexpr int MinPoints = 2;
    static constexpr float PointSpacing = 0.1f; // of the routes that the two sides make

    std::vector<Vec3> points;
    std::vector<Vec3> rights; // for each point, the unit vector to a walker's right
    float pathLength = 0.0f;

    /// Throws IndexError for fewer than MinPoints.
    explicit BridgePath(std::vector<Vec3> path);
};

} // namespace VemorGame::Components

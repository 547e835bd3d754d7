#pragma once

#include "engine/math/vector.h"
#include "game/names.h"

#include <vector>

namespace VemorGame::SharedData {

/// Where a generator's humans stand: rings around its pole, stacked in layers.
struct CircleFormation {
    static constexpr float InnermostRingRadius = 0.5f;

    /// Offsets from the ground point: bottom layer first, and in each the innermost ring first.
    std::vector<Vec3> localPositions;

    CircleFormation() = default;
    /// `maxRadius` rings in each of `maxHeight` layers, but at least one of both.
    CircleFormation(int maxRadius, int maxHeight, float unitRadius, float unitHeight);
};

} // namespace VemorGame::SharedData

/*
 * Derives a bridge's length and its sideways directions once, from the finished points.
 */
#include "game/components/bridge_path.h"

#include "engine/core/checked_index.h"
#include "engine/math/quaternion.h"
#include "game/path/path_math.h"

namespace VemorGame::Components {

BridgePath::BridgePath(std::vector<Vec3> path)
    : points(std::move(path)), pathLength(PathMath::GetLength(points)) {
    // A quarter turn about the y axis: a segment along +z gets +x as its right.
    const Quat rightTurn = Euler(0.0f, 90.0f, 0.0f);
    rights.reserve(points.size());
    for (std::size_t i = 1; i < points.size(); ++i) {
        rights.push_back(rightTurn * Normalized(points[i] - points[i - 1]));
    }
    // The last point starts no segment, so it takes the direction of the one before.
    rights.push_back(At(rights, Count(rights) - 1));
}

} // namespace VemorGame::Components

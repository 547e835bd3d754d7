#pragma once

#include "engine/math/vector.h"
#include "game/names.h"

namespace VemorGame::Templates::Path {

/// A cursor on a polyline, moved by PathMath. Segment i runs from point i to point i + 1.
struct PathWalker {
    int currentIdx = 0;
    float totalDistance = 0.0f;        // advanced so far; it keeps growing past the path's end
    float currentDistanceToIdx = 0.0f; // past point `currentIdx`
    Vec3 currentPosition{};
};

} // namespace VemorGame::Templates::Path

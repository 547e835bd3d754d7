/*
 * Moves walkers along a polyline by arc length. A walker's place is the index of the point behind
 * it plus the distance beyond that point, and its position is worked out again from these after a
 * move. Walk and WalkBack carry the rest of a movement across as many segments as it takes, and
 * Resample is built on repeated walks.
 */
#include "game/path/path_math.h"

#include "engine/core/checked_index.h"
#include "lib/math/vec3_math.h"

#include <algorithm>

namespace VemorGame::Templates::Path::PathMath {
namespace {

Vec3 Segment(std::span<const Vec3> path, int index) {
    return At(path, index + 1) - At(path, index);
}

} // namespace

PathWalker GetStartWalker(std::span<const Vec3> path) {
    return {.currentPosition = At(path, 0)};
}

PathWalker GetEndWalker(std::span<const Vec3> path) {
    const int last = Count(path) - 1;
    return {
        .currentIdx = last, .totalDistance = GetLength(path), .currentPosition = At(path, last)};
}

// With points at x = 0, 3 and 5, a move of 4 from the start uses up the first segment's 3, leaves
// 1 for the second and stops at x = 4 with index 1.
bool Walk(std::span<const Vec3> path, PathWalker& walker, float movement) {
    const int last = Count(path) - 1;
    walker.totalDistance += movement;
    float ahead = walker.currentDistanceToIdx + movement;
    for (; walker.currentIdx < last; ++walker.currentIdx) {
        const Vec3 segment = Segment(path, walker.currentIdx);
        const float length = glm::length(segment);
        // Strictly less, so a walker that lands exactly on a point moves on to that point's index.
        // It also keeps a segment of length 0 from reaching the division below.
        if (ahead < length) {
            walker.currentDistanceToIdx = ahead;
            walker.currentPosition = path[walker.currentIdx] + segment / length * ahead;
            return false;
        }
        ahead -= length;
    }
    walker.currentIdx = last;
    walker.currentDistanceToIdx = 0.0f;
    walker.currentPosition = At(path, last);
    return true;
}

bool WalkBack(std::span<const Vec3> path, PathWalker& walker, float movement) {
    walker.totalDistance = std::max(0.0f, walker.totalDistance - movement);
    walker.currentDistanceToIdx -= movement;
    // From index 1 and distance 1 in the example above, a move back of 2 gives -1; adding the
    // first segment's 3 leaves index 0 and distance 2.
    while (walker.currentDistanceToIdx < 0.0f) {
        if (--walker.currentIdx < 0) {
            walker = GetStartWalker(path);
            return false;
        }
        walker.currentDistanceToIdx += glm::length(Segment(path, walker.currentIdx));
    }
    walker.currentPosition = GetPosition(path, walker.currentIdx, walker.currentDistanceToIdx);
    return true;
}

Vec3 GetPosition(std::span<const Vec3> path, int currentIdx, float currentDistanceToIdx) {
    const Vec3& point = At(path, currentIdx);
    // No segment follows the last point, so the distance is ignored there.
    if (currentIdx == Count(path) - 1) {
        return point;
    }
    return point + Normalized(Segment(path, currentIdx)) * currentDistanceToIdx;
}

float GetLength(std::span<const Vec3> path) {
    float length = 0.0f;
    for (int i = 0; i < Count(path) - 1; ++i) {
        length += glm::length(Segment(path, i));
    }
    return length;
}

PathWalker GetClosestPointOnPath(std::span<const Vec3> path, const Vec3& pos) {
    PathWalker walker;
    // The call also sets currentIdx, which the distance below is measured from.
    walker.currentPosition = Vec3Math::GetClosestPointOnPath(pos, path, walker.currentIdx);
    walker.currentDistanceToIdx =
        glm::distance(At(path, walker.currentIdx), walker.currentPosition);
    return walker;
}

// A length of 1 and a spacing of 0.4 give points at 0.4, 0.8 and 1. The spacing must be positive,
// or the walker would not advance and the loop would not end.
std::vector<Vec3> Resample(std::span<const Vec3> path, float spacing) {
    std::vector<Vec3> points;
    PathWalker walker = GetStartWalker(path);
    for (bool atEnd = false; !atEnd;) {
        atEnd = Walk(path, walker, spacing);
        points.push_back(walker.currentPosition);
    }
    return points;
}

} // namespace VemorGame::Templates::Path::PathMath

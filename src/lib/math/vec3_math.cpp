/*
 * Solves small problems of geometry in space, without any state. The three plane queries share one
 * helper. The path search runs the segment query on each pair of neighbours, and that query starts
 * from the nearest point on the endless line.
 */
#include "lib/math/vec3_math.h"

#include "engine/core/checked_index.h"

#include <limits>

namespace VemorLib::Math::Vec3Math {
namespace {

Vec3 RayToPlane(const Ray& ray, float Vec3::*axis, float coordinate) {
    // The share of the direction that leads to the plane: from 2, with a direction of -0.5 on this
    // axis, the plane at 0 is (2 - 0) / 0.5 = 4 away.
    return ray.PointAt((ray.origin.*axis - coordinate) / -(ray.direction.*axis));
}

} // namespace

Vec3 GetOrthogonal(const Vec3& vec) {
    const Vec3 aboutZ(vec.y, -vec.x, 0.0f);
    const Vec3 aboutX(0.0f, -vec.z, vec.y);
    // Each form vanishes for a vector along the axis that it turns about.
    if (aboutZ == Vec3{}) {
        return aboutX;
    }
    // For (-1, 0, 0) the comparison alone would pick aboutX, which is zero there; the second test
    // turns the choice to aboutZ, (0, 1, 0).
    return vec.x > vec.z || aboutX == Vec3{} ? aboutZ : aboutX;
}

Vec3 RayToPointAtX(const Ray& ray, float x) {
    return RayToPlane(ray, &Vec3::x, x);
}

Vec3 RayToPointAtY(const Ray& ray, float y) {
    return RayToPlane(ray, &Vec3::y, y);
}

Vec3 RayToPointAtZ(const Ray& ray, float z) {
    return RayToPlane(ray, &Vec3::z, z);
}

bool IsInsideFieldOfVision(const Vec3& pos, const Vec3& forwardNormalized, const Vec3& targetPos,
                           float visionHalfAngleDeg, float visionStartWidth) {
    if (glm::dot(forwardNormalized, Normalized(targetPos - pos)) < 0.0f) {
        return false;
    }
    const Vec3 apex = pos - forwardNormalized * visionStartWidth;
    // The cosine falls as the angle grows, so a larger product means a smaller angle: for a half
    // angle of 60 degrees it must exceed 0.5.
    return glm::dot(forwardNormalized, Normalized(targetPos - apex)) >
           std::cos(visionHalfAngleDeg * DegToRad);
}

Vec3 CalculateBezier(const Vec3& startPos, const Vec3& startPosHandle, const Vec3& endPos,
                     const Vec3& endPosHandle, float t) {
    const float u = 1.0f - t;
    return u * u * u * startPos + 3.0f * u * u * t * startPosHandle +
           3.0f * u * t * t * endPosHandle + t * t * t * endPos;
}

Vec3 GetClosestPointOnLine(const Vec3& point, const Vec3& lineP1, const Vec3& lineP2) {
    const Vec3 line = lineP2 - lineP1;
    // The quotient is the share of the way to lineP2, so the line needs no normalizing: (3, 4, 0)
    // against (0, 0, 0) to (10, 0, 0) gives 30 / 100 = 0.3, hence (3, 0, 0).
    return lineP1 + line * (glm::dot(point - lineP1, line) / SqrLength(line));
}

Vec3 GetClosestPointOnLineSegment(const Vec3& point, const Vec3& lineP1, const Vec3& lineP2) {
    const Vec3 onLine = GetClosestPointOnLine(point, lineP1, lineP2);
    // Negative only between the ends, which then lie in opposite directions. A segment of no
    // length makes this NaN, which also fails the test and leaves the choice to the ends.
    if (glm::dot(lineP1 - onLine, lineP2 - onLine) < 0.0f) {
        return onLine;
    }
    return SqrLength(lineP1 - point) < SqrLength(lineP2 - point) ? lineP1 : lineP2;
}

Vec3 GetClosestPointOnPath(const Vec3& point, std::span<const Vec3> path, int& closestPointIdx) {
    Vec3 closest{};
    closestPointIdx = -1;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < Count(path) - 1; ++i) {
        const Vec3 candidate = GetClosestPointOnLineSegment(point, path[i], path[i + 1]);
        const float sqrDistance = SqrLength(candidate - point);
        if (sqrDistance < best) {
            best = sqrDistance;
            closest = candidate;
            closestPointIdx = i;
        }
    }
    return closest;
}

} // namespace VemorLib::Math::Vec3Math

#pragma once

#include "engine/core/errors.h"
#include "engine/core/ref.h"
#include "engine/math/ray.h"
#include "lib/names.h"

#include <limits>
#include <span>

/// Geometry in space. Degenerate input raises no error: the result is infinite or NaN.
namespace VemorLib::Math::Vec3Math {

/// Not normalized; zero only for the zero vector.
Vec3 GetOrthogonal(const Vec3& vec);

// Where the ray's line meets an axis-aligned plane, which may be behind the ray's origin.
Vec3 RayToPointAtX(const Ray& ray, float x);
Vec3 RayToPointAtY(const Ray& ray, float y);
Vec3 RayToPointAtZ(const Ray& ray, float z);

/// The cone's tip lies `visionStartWidth` behind `pos`, but nothing behind `pos` is seen.
bool IsInsideFieldOfVision(const Vec3& pos, const Vec3& forwardNormalized, const Vec3& targetPos,
                           float visionHalfAngleDeg, float visionStartWidth);

/// A point of a cubic curve. `t` is not clamped.
Vec3 CalculateBezier(const Vec3& startPos, const Vec3& startPosHandle, const Vec3& endPos,
                     const Vec3& endPosHandle, float t);

Vec3 GetClosestPointOnLine(const Vec3& point, const Vec3& lineP1, const Vec3& lineP2);

/// `lineP2` when the segment has no length.
Vec3 GetClosestPointOnLineSegment(const Vec3& point, const Vec3& lineP1, const Vec3& lineP2);

/// `closestPointIdx` is the start of the first nearest segment. A path without a segment gives
/// zero and -1.
Vec3 GetClosestPointOnPath(const Vec3& point, std::span<const Vec3> path, int& closestPointIdx);

/// The first nearest of a list of handles to components, or null for an empty list. Throws
/// InvalidCastError for a component that is not a T.
template <class T>
Ref<T> FindClosest(const Vec3& pos, const auto& list) {
    Ref<T> closest;
    float best = std::numeric_limits<float>::max();
    for (const auto& element : list) {
        T* candidate = dynamic_cast<T*>(&*element);
        if (!candidate) {
            throw InvalidCastError("the list holds a component of another class");
        }
        const float sqrDistance = SqrLength(candidate->GetTransform().Position() - pos);
        if (sqrDistance < best) {
            best = sqrDistance;
            closest = candidate;
        }
    }
    return closest;
}

} // namespace VemorLib::Math::Vec3Math

/*
 * Answers whether two convex shapes overlap and where a moving ball first meets one. Overlap tries
 * a guess from the gap between one shape and the other's centre, and leaves only undecided pairs
 * to Bullet's pair detector. Sweep rules out a ball that starts in touch through Overlap, then
 * casts it along a short stretch of the ray. The Bullet copies and solvers are local to each call.
 */
#include "engine/physics/shape_queries.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/bullet_shape.h"

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace Engine {
namespace {

struct Solvers {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
};

/// The cheap answer where there is one: always when `b` is a sphere, and nearly always for an
/// upright capsule that passes through something larger.
std::optional<bool> GuessOverlap(const Shape& a, const Shape& b) {
    const Vec3 gap = a.GapTo(b.pose.position);
    const float distance = glm::length(gap);
    // A ball of the least half size fits inside `b`, so a gap this short ends within it. A zero
    // gap also returns here, which keeps the division below from dividing by zero.
    if (distance <= std::min({b.halfSize.x, b.halfSize.y, b.halfSize.z})) {
        return true;
    }
    // The shapes are apart when `b` falls short of the gap; being symmetric, it reaches as far
    // towards `a` as away. For an unturned box of half sizes 0.5, 1, 0.5, a gap of 0.8 along x
    // gives false, but along y stays undecided.
    return distance > b.ReachAlong(gap / distance) ? std::optional(false) : std::nullopt;
}

} // namespace

bool Overlap(const Shape& a, const Shape& b) {
    if (const std::optional<bool> guess = GuessOverlap(a, b)) {
        return *guess;
    }
    const BulletShape first(a);
    const BulletShape second(b);
    Solvers solvers;
    btGjkPairDetector detector(first.Get(), second.Get(), &solvers.simplex, &solvers.penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = ToBullet(a.pose);
    input.m_transformB = ToBullet(b.pose);
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    // There are no closest points only when the one lies deep inside the other.
    return !closest.m_hasResult || closest.m_distance <= 0.0f;
}

std::optional<RayHit> Sweep(const Ray& ray, float radius, float maxDistance, const Shape& target) {
    // Only the stretch beside the target is swept: a long sweep loses precision.
    constexpr float RunUp = 0.1f;
    // Bounds the target however it is turned. With a ball of 0.5 as target and a radius of 0.25
    // this is about 1.22, so a nearest point at 10 gives a stretch from 8.78 to 11.22.
    const float reach = glm::length(target.halfSize) + radius + RunUp;
    const float nearest = glm::dot(target.pose.position - ray.origin, ray.direction);
    const float begin = std::max(nearest - reach, 0.0f);
    const float end = std::min(nearest + reach, maxDistance);
    const bool passesClose = glm::distance(ray.PointAt(nearest), target.pose.position) <= reach;
    const Shape ball = Shape::Sphere(ray.origin, radius);
    // The stretch is empty when the target lies behind the ray or beyond `maxDistance`. The ball
    // goes second, where the guess always decides.
    if (!passesClose || !(begin < end) || Overlap(target, ball)) {
        return std::nullopt;
    }

    const BulletShape moving(ball);
    const BulletShape still(target);
    const btTransform stillPose = ToBullet(target.pose);
    Solvers solvers;
    btContinuousConvexCollision cast(moving.Get(), still.Get(), &solvers.simplex,
                                     &solvers.penetration);
    btConvexCast::CastResult result;
    if (!cast.calcTimeOfImpact(ToBullet(Pose{ray.PointAt(begin)}), ToBullet(Pose{ray.PointAt(end)}),
                               stillPose, stillPose, result)) {
        return std::nullopt;
    }
    // The fraction counts from `begin`, not from the ray's origin: 0.25 between 8.78 and 11.22 is
    // a distance of 9.39.
    return RayHit{.point = FromBullet(result.m_hitPoint),
                  .normal = Normalized(FromBullet(result.m_normal)),
                  .distance = Lerp(begin, end, result.m_fraction)};
}

} // namespace Engine

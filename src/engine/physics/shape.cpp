/*
 * Measures boxes, cylinders, capsules and spheres by turning the direction or point into the
 * shape's own space, where symmetry leaves simple formulas. Round shapes keep their radius in
 * `halfSize.x`.
 */
#include "engine/physics/shape.h"

#include <algorithm>

namespace Engine {
namespace {

/// The part of `offset` that lies beyond `radius`.
Vec3 Beyond(const Vec3& offset, float radius) {
    const float length = glm::length(offset);
    // An offset of length 5 with a radius of 2 is scaled by 0.6, which leaves 3.
    return length > radius ? offset * (1.0f - radius / length) : Vec3{};
}

} // namespace

float Shape::ReachAlong(const Vec3& direction) const {
    const Vec3 local = glm::abs(Inverse(pose.rotation) * direction);
    const float radius = halfSize.x;
    switch (kind) {
    case Kind::Box:
        return glm::dot(local, halfSize);
    case Kind::Cylinder:
        return local.y * halfSize.y + glm::length(Flattened(local)) * radius;
    default: // a sphere is a capsule without a middle
        // Needs a direction of unit length, as the radius is added unscaled.
        return local.y * (halfSize.y - radius) + radius;
    }
}

Vec3 Shape::GapTo(const Vec3& point) const {
    const Vec3 local = Inverse(pose.rotation) * (point - pose.position);
    const float radius = halfSize.x;
    const auto alongAxis = [&](float limit) {
        return Axis::Up * std::clamp(local.y, -limit, limit);
    };
    switch (kind) {
    case Kind::Box:
        return pose.rotation * (local - glm::clamp(local, -halfSize, halfSize));
    case Kind::Cylinder:
        return pose.rotation *
               (Beyond(Flattened(local), radius) + Axis::Up * local.y - alongAxis(halfSize.y));
    default:
        // Measures from the nearest point on the middle segment, which shrinks to the centre for a
        // sphere. The half height must not be less than the radius, or the clamp's limits would
        // cross.
        return pose.rotation * Beyond(local - alongAxis(halfSize.y - radius), radius);
    }
}

Vec3 Shape::Extents() const {
    return {ReachAlong(Axis::Right), ReachAlong(Axis::Up), ReachAlong(Axis::Forward)};
}

float Shape::Volume() const {
    if (kind == Kind::Box) {
        return 8.0f * halfSize.x * halfSize.y * halfSize.z;
    }
    const float radius = halfSize.x;
    // The two half balls hold 4/3 of pi r³ where a full cylinder would hold 2, so 2/3 r of length
    // is lost. A sphere of radius 1 gives pi * (2 - 2/3), or 4/3 pi.
    const float lostToRoundEnds = kind == Kind::Cylinder ? 0.0f : radius * 2.0f / 3.0f;
    return Pi * radius * radius * (2.0f * halfSize.y - lostToRoundEnds);
}

} // namespace Engine

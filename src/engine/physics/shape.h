#pragma once

#include "engine/physics/pose.h"

namespace Engine {

/// A convex solid, symmetric about its centre. Capsules and cylinders stand along their own y axis.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    Kind kind = Kind::Sphere;
    Vec3 halfSize{}; // of the box around it; x is the radius of the round kinds
    Pose pose;

    static Shape Sphere(const Vec3& center, float radius) {
        return {Kind::Sphere, Vec3(radius), {center}};
    }

    /// How far the shape reaches from its centre along a direction of unit length.
    float ReachAlong(const Vec3& direction) const;
    /// The shortest way from the shape out to `point`; zero for a point inside.
    Vec3 GapTo(const Vec3& point) const;

    /// Half the size of an axis-aligned box around the shape.
    Vec3 Extents() const;
    float Volume() const;
};

} // namespace Engine

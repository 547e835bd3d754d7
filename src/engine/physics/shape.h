#pragma once

#include "engine/math/quaternion.h"

namespace Engine {

/// A place and an orientation, without scale.
struct Pose {
    Vec3 position{};
    Quat rotation = NoRotation;

    /// `local` is given in this pose's space.
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }

    Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }
};

/// A convex solid, symmetric about its centre. Capsules and cylinders stand along their own y axis.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    Kind kind = Kind::Sphere;
    Vec3 halfSize{}; // of the box around it; x is the radius of the round kinds
    Pose pose;
};

} // namespace Engine

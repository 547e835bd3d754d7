#pragma once

#include "engine/scene/transform.h"

namespace Engine {

/// A place and an orientation, without scale.
struct Pose {
    Vec3 position{};
    Quat rotation = NoRotation;

    /// In the world.
    static Pose Of(const Transform& transform) {
        return {transform.Position(), glm::normalize(transform.Rotation())};
    }

    /// `local` is given in this pose's space.
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }

    Pose Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }

    bool operator==(const Pose&) const = default;
};

} // namespace Engine

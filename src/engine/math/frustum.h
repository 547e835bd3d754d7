#pragma once

#include "engine/math/bounds.h"

#include <algorithm>
#include <array>

namespace Engine {

struct Plane {
    Vec3 normal{}; // unit length
    float distance = 0.0f;

    /// Positive on the side that the normal points to.
    float SignedDistance(const Vec3& point) const { return glm::dot(normal, point) + distance; }
};

/// A camera's view volume.
struct Frustum {
    std::array<Plane, 6> planes; // normals point inwards

    /// False only when the box lies wholly outside one of the planes.
    bool Touches(const Bounds& box) const {
        return std::ranges::all_of(planes, [&](const Plane& plane) {
            const float reach = glm::dot(glm::abs(plane.normal), box.extents);
            return plane.SignedDistance(box.center) + reach >= 0.0f;
        });
    }
};

} // namespace Engine

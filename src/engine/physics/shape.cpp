#include "engine/physics/shape.h"

namespace Engine {

Vec3 Shape::Extents() const {
    if (kind == Kind::Sphere) {
        return halfSize;
    }
    if (kind == Kind::Capsule) {
        return glm::abs(pose.rotation * Axis::Up) * (halfSize.y - halfSize.x) + halfSize.x;
    }
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * halfSize;
}

float Shape::Volume() const {
    if (kind == Kind::Box) {
        return 8.0f * halfSize.x * halfSize.y * halfSize.z;
    }
    const float radius = halfSize.x;
    const float lostToRoundEnds = kind == Kind::Cylinder ? 0.0f : radius * 2.0f / 3.0f;
    return Pi * radius * radius * (2.0f * halfSize.y - lostToRoundEnds);
}

} // namespace Engine

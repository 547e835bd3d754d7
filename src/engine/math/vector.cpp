#include "engine/math/vector.h"

namespace Engine {

float Angle(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    // Adding 0 turns a dot product of -0, which atan2 reads as a half turn, into +0.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * RadToDeg;
}

float SignedAngle(const Vec2& from, const Vec2& to) {
    const float angle = Angle(Vec3(from, 0.0f), Vec3(to, 0.0f));
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

} // namespace Engine

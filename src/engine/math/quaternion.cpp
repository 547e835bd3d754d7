#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Engine {

Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unitAxis = Normalized(axis);
    return unitAxis == Vec3{} ? NoRotation : glm::angleAxis(degrees * DegToRad, unitAxis);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) {
        return NoRotation;
    }
    const Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{}) {
        return Quat(Axis::Forward, z); // `up` settles nothing: take the shortest turn
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(const Quat& from, const Quat& to) {
    const Quat turn = Inverse(from) * to;
    return 2.0f * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) *
           RadToDeg;
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    const Quat nearTo = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(from * (1.0f - t) + nearTo * t);
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(const Quat& current, const Quat& target, float degrees) {
    constexpr float SameRotation = 1e-4f; // degrees; rounding alone gives angles below this
    const float angle = Angle(current, target);
    if (angle < SameRotation) {
        return target;
    }
    return SlerpUnclamped(current, target, std::min(1.0f, degrees / angle));
}

} // namespace Engine

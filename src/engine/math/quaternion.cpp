#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Engine {
namespace {

/// A yaw and then a pitch, each from the bisector of its angle. `level` is the length of `forward`
/// on the ground, and must not vanish.
Quat LookUpright(const Vec3& forward, float level, float length) {
    // Cosine and sine of half the angle, to some scale. Neither form of the yaw cancels out.
    const Vec2 yaw =
        forward.z >= 0.0f ? Vec2(level + forward.z, forward.x) : Vec2(forward.x, level - forward.z);
    const Vec2 pitch(length + level, -forward.y);
    const float scale = 1.0f / (glm::length(yaw) * glm::length(pitch));
    return Quat(yaw.x * pitch.x, yaw.x * pitch.y, yaw.y * pitch.x, -yaw.y * pitch.y) * scale;
}

} // namespace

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
    // The usual case, which every walker needs in every frame, has a much shorter way.
    const float level = glm::length(Flattened(forward));
    if (up == Axis::Up && level >= MinDirectionLength) {
        return LookUpright(forward, level, glm::length(forward));
    }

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

#pragma once

#include "engine/math/scalar.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

namespace Engine {

// These have no default value: write `Vec3 v{}` for zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// The world is left-handed: x right, y up, z forward.
namespace Axis {
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
} // namespace Axis

/// A vector shorter than this has no direction.
inline constexpr float MinDirectionLength = 1e-5f;

template <glm::length_t N>
float SqrLength(const glm::vec<N, float>& v) {
    return glm::dot(v, v);
}

/// Zero for a vector without direction, where glm::normalize gives NaN.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
    const float length = glm::length(v);
    return length < MinDirectionLength ? glm::vec<N, float>(0.0f) : v / length;
}

/// `v` with its height set to 0.
constexpr Vec3 Flattened(const Vec3& v) {
    return {v.x, 0.0f, v.z};
}

/// Lands exactly on `target` when it is within `step`. A negative step moves away.
inline Vec3 MoveTowards(const Vec3& current, const Vec3& target, float step) {
    const Vec3 delta = target - current;
    const float sqrDistance = SqrLength(delta);
    if (sqrDistance == 0.0f || (step >= 0.0f && sqrDistance <= step * step)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * step;
}

/// Degrees in [0, 180]; 0 when either vector has no direction.
float Angle(const Vec3& from, const Vec3& to);

/// Degrees in [-180, 180], counter-clockwise positive; 0 when either vector has no direction.
float SignedAngle(const Vec2& from, const Vec2& to);

} // namespace Engine

/*
 * Lets GoogleTest print and compare vectors, rotations and colours. IsNear builds the IsWithin
 * matcher, which picks the Difference overload for the type at hand. Each PrintTo stands in the
 * namespace of its type, where GoogleTest finds it by argument-dependent lookup.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/math/quaternion.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) {
        *out << (i == 0 ? "(" : ", ") << v[i];
    }
    *out << ")";
}

inline void PrintTo(const quat& q, std::ostream* out) {
    *out << "quat xyzw ";
    PrintTo(vec4(q.x, q.y, q.z, q.w), out);
}

} // namespace glm

namespace Engine {

inline void PrintTo(const Color& c, std::ostream* out) {
    glm::PrintTo(Vec4(c.r, c.g, c.b, c.a), out);
}

} // namespace Engine

namespace Testing {

template <glm::length_t N>
float Difference(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::distance(a, b);
}

/// In radians.
inline float Difference(const Engine::Quat& a, const Engine::Quat& b) {
    // The angle alone says nothing about length, so the difference in length is added: a
    // quaternion scaled by 2 does not match its unit form.
    return Engine::Angle(a, b) * Engine::DegToRad + std::abs(glm::length(a) - glm::length(b));
}

inline float Difference(const Engine::Color& a, const Engine::Color& b) {
    const Engine::Color d = a - b;
    // Alpha counts like the other channels.
    return glm::length(Engine::Vec4(d.r, d.g, d.b, d.a));
}

/// Matches a vector, rotation or colour within `tolerance` of `expected`.
MATCHER_P2(IsWithin, tolerance, expected, "is near " + testing::PrintToString(expected)) {
    return Difference(arg, expected) <= tolerance;
}

template <class T>
auto IsNear(const T& expected, float tolerance = 1e-4f) {
    return IsWithin(tolerance, expected);
}

} // namespace Testing

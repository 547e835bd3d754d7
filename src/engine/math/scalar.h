#pragma once

namespace Engine {

inline constexpr float Pi = 3.1415927f;
inline constexpr float DegToRad = 0.017453292f;
inline constexpr float RadToDeg = 57.29578f;

constexpr float Clamp01(float value) {
    return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}

/// For floats, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

} // namespace Engine

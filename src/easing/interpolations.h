#pragma once

#include "easing/easing.h"
#include "engine/math/quaternion.h"

#include <span>

namespace Vemor::Tween::Interpolations {

// A curve that overshoots carries the result past `start` or `end`.
float Interpolate(float start, float end, float nTime, Easing::EasingFunction f);
Vec2 Interpolate(const Vec2& start, const Vec2& end, float nTime, Easing::EasingFunction f);
Vec3 Interpolate(const Vec3& start, const Vec3& end, float nTime, Easing::EasingFunction f);

// These blend between values spread evenly over [0, 1], and throw IndexError outside of them.
Vec3 Sample(std::span<const Vec3> values, float nTime);
Vec3 Sample(std::span<const Vec2> values, float nTime);
Quat Sample(std::span<const Quat> values, float nTime);

/// The time at which Sample gives value `i` of `length`.
float NormalizedIdx(int i, int length);

/// From 0 up to 1 and back to 0.
float PingPong(float normalizedTime);

/// From 0 up to 1, `nRepeat` times.
float Repeat(float normalizedTime, int nRepeat);

float PingPongRepeat(float normalizedTime, int nRepeat);

/// From 0.5 down to 0, up to 1 and back to 0.5, `nSwingNumber` times.
float Swing(float normalizedTime, int nSwingNumber);

} // namespace Vemor::Tween::Interpolations

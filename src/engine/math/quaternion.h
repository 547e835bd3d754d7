#pragma once

#include "engine/math/vector.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>

namespace Engine {

/// A rotation; `q1 * q2` applies `q2` first. `Quat{}` is all zero, not the identity.
using Quat = glm::quat;

inline constexpr Quat NoRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// Degrees, applied about z, then x, then y. (0, 90, 0) turns forward into right.
Quat Euler(const Vec3& degrees);
Quat Euler(float x, float y, float z);

/// The identity for an axis without direction.
Quat AngleAxis(float degrees, const Vec3& axis);

/// Turns the forward axis into `forward`; the identity when that has no direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);

/// The inverse of a unit quaternion.
inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}

// A rotation as four numbers in the order x, y, z, w.
inline Vec4 ToVec4(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat ToQuat(const Vec4& xyzw) {
    return {xyzw.w, xyzw.x, xyzw.y, xyzw.z};
}
/// Scaled to unit length; the identity where that cannot be done.
inline Quat ToUnitQuat(const Vec4& xyzw) {
    const Vec4 unit = Normalized(xyzw);
    return unit == Vec4{} ? NoRotation : ToQuat(unit);
}

/// Degrees in [0, 180].
float Angle(const Quat& from, const Quat& to);

// All interpolations go the short way round. The plain forms clamp `t` to [0, 1].
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat SlerpUnclamped(const Quat& from, const Quat& to, float t);

/// Lands on `target` when it is within `degrees`. A negative angle turns away.
Quat RotateTowards(const Quat& current, const Quat& target, float degrees);

} // namespace Engine

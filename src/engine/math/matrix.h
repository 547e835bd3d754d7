#pragma once

#include "engine/math/quaternion.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

namespace Engine {

/// Column-major. `Mat4{}` is all zero; `Mat4(1.0f)` is the identity.
using Mat4 = glm::mat4;

/// Scales, then rotates, then translates.
inline Mat4 Trs(const Vec3& translation, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f),
            Vec4(axes[2] * scale.z, 0.0f), Vec4(translation, 1.0f)};
}

/// For affine matrices: there is no division by w.
inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return matrix * Vec4(point, 1.0f);
}

} // namespace Engine

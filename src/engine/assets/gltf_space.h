#pragma once

// Private to engine/assets.

#include "engine/math/color.h"
#include "engine/math/matrix.h"

#include <glm/gtc/color_space.hpp>

/// From glTF's right-handed space and linear colours to the engine's. Mirroring x keeps a model
/// upright and facing +z.
namespace Engine::FromGltf {

inline Vec3 Vector(const Vec3& v) {
    return {-v.x, v.y, v.z};
}

inline Quat Rotation(const Vec4& xyzw) {
    return ToUnitQuat({xyzw.x, -xyzw.y, -xyzw.z, xyzw.w});
}

inline Mat4 Matrix(const Mat4& matrix) {
    const Mat4 mirror = Trs(Vec3{}, NoRotation, Vector(Vec3(1.0f)));
    return mirror * matrix * mirror;
}

inline Color LinearColor(const Vec4& rgba) {
    constexpr float SrgbGamma = 2.4f;
    const Vec3 rgb = glm::convertLinearToSRGB(glm::clamp(Vec3(rgba), 0.0f, 1.0f), SrgbGamma);
    return {rgb.r, rgb.g, rgb.b, Clamp01(rgba.a)};
}

} // namespace Engine::FromGltf

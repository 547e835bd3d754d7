/*
 * Casts the pointer's pixel position through the main camera and meets the ray with a plane. The
 * camera is looked up at each call, so a main camera must exist.
 */
#include "game/components/raw_input_comp.h"

#include "engine/render/camera.h"
#include "lib/math/vec3_math.h"

namespace VemorGame::Components {

Ray RawInputComp::InputRay() const {
    return Camera::Main()->ScreenPointToRay(Vec2(mouseScreenPos));
}

Vec3 RawInputComp::InputRayAtX(float x) const {
    return Vec3Math::RayToPointAtX(InputRay(), x);
}

Vec3 RawInputComp::InputRayAtY(float y) const {
    return Vec3Math::RayToPointAtY(InputRay(), y);
}

Vec3 RawInputComp::InputRayAtZ(float z) const {
    return Vec3Math::RayToPointAtZ(InputRay(), z);
}

} // namespace VemorGame::Components

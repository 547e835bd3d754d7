/*
 * Works out the visible rectangle by converting between world space and viewport space, where the
 * view runs from 0 to 1 on both axes.
 */
#include "lib/extensions/camera_extensions.h"

#include "engine/render/camera.h"

namespace VemorLib {
inline namespace CameraExtensions {

Vec2 VemTopRight(const Camera& camera) {
    return camera.ViewportToWorldPoint(Vec3(1.0f));
}

Vec2 VemBottomLeft(const Camera& camera) {
    return camera.ViewportToWorldPoint(Vec3(0.0f));
}

// In world units: corners at (8, 4.5) and (-8, -4.5) give (16, 9).
Vec2 VemSize(const Camera& camera) {
    return VemTopRight(camera) - VemBottomLeft(camera);
}

bool VemContainsPoint(const Camera& camera, const Vec2& worldPos) {
    const Vec3 point = camera.WorldToViewportPoint({worldPos, 0.0f});
    return point.x > 0.0f && point.x < 1.0f && point.y > 0.0f && point.y < 1.0f;
}

} // namespace CameraExtensions
} // namespace VemorLib

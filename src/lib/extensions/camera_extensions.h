#pragma once

#include "engine/math/vector.h"
#include "lib/names.h"

namespace Engine {
class Camera;
} // namespace Engine

// The view in world x and y, for a camera that looks along z.
namespace VemorLib {
inline namespace CameraExtensions {

/// At depth 1.
Vec2 VemTopRight(const Camera& camera);
/// At depth 0.
Vec2 VemBottomLeft(const Camera& camera);
Vec2 VemSize(const Camera& camera);

/// Whether a point of the plane z = 0 is in view. The very edge is not.
bool VemContainsPoint(const Camera& camera, const Vec2& worldPos);

} // namespace CameraExtensions
} // namespace VemorLib

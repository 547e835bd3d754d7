/*
 * Draws a path's walking functions as gizmos, so that they can be checked by eye. One walker is
 * taken forward and then back, with a sphere at each stop, and a wire sphere marks the path's
 * nearest point to the pointer.
 */
#include "game/path/path_test.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/fields.h"
#include "lib/math/vec3_math.h"

namespace VemorGame::Templates::Path {

void PathTest::Describe(Fields& fields) {
    fields("path", path);
    fields("movementDistance", movementDistance);
    fields("moveBackDistance", moveBackDistance);
}

void PathTest::OnDrawGizmos() {
    constexpr float WalkerRadius = 0.25f;
    constexpr float NearestPointRadius = 0.5f;
    DebugDraw& gizmos = DebugDraw::Current();

    // Made anew at each draw, so the distances do not add up. On a path of length 10, distances of
    // 12 and 2 put red at 0, green at the end and magenta at 8.
    PathWalker walker = path->GetStartWalker();
    gizmos.Sphere(walker.currentPosition, WalkerRadius, Colors::Red);
    path->Walk(walker, movementDistance);
    gizmos.Sphere(walker.currentPosition, WalkerRadius, Colors::Green);
    path->WalkBack(walker, moveBackDistance);
    gizmos.Sphere(walker.currentPosition, WalkerRadius, Colors::Magenta);

    const Ray pointer = Camera::Main()->ScreenPointToRay(Input::Current().PointerPosition());
    // The pointer is taken where its ray meets the plane y = 0.
    const PathWalker nearest = path->GetClosestPointOnPath(Vec3Math::RayToPointAtY(pointer, 0.0f));
    gizmos.WireSphere(nearest.currentPosition, NearestPointRadius, Colors::White);
}

} // namespace VemorGame::Templates::Path

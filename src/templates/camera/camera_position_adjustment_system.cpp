/*
 * Fits the view to the targets by trial. Awake merges the target boxes into one and passes its
 * eight corners to CalculateSafePositions, which steps the real camera backwards and tests its
 * frustum at each stop. Without a camera or a target, nothing moves.
 */
#include "templates/camera/camera_position_adjustment_system.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <array>

namespace VemorGame::CameraSystems {
namespace {

std::array<Vec3, 8> CornersOf(const Bounds& box) {
    const Vec3 lo = box.Min();
    const Vec3 hi = box.Max();
    return {{{lo.x, lo.y, lo.z},
             {lo.x, lo.y, hi.z},
             {lo.x, hi.y, lo.z},
             {lo.x, hi.y, hi.z},
             {hi.x, lo.y, lo.z},
             {hi.x, lo.y, hi.z},
             {hi.x, hi.y, lo.z},
             {hi.x, hi.y, hi.z}}};
}

// A frustum is convex, so a box whose corners all pass lies wholly inside. A point exactly on a
// plane counts as outside.
bool Encloses(const Frustum& view, std::span<const Vec3> points) {
    return std::ranges::all_of(view.planes, [&](const Plane& plane) {
        return std::ranges::all_of(
            points, [&](const Vec3& point) { return plane.SignedDistance(point) > 0.0f; });
    });
}

} // namespace

Vec3 CameraPositionAdjustmentSystem::CalculateSafePositions(Camera& camera,
                                                            std::span<const Vec3> controlPoints,
                                                            float maxOffset, int nSteps) {
    Transform& transform = camera.GetTransform();
    const Vec3 start = transform.Position();
    const Vec3 back = -transform.Forward();
    float distance = 0.0f;
    // With `maxOffset` 10 and 50 steps it tries 0, 0.2 and so on up to 9.8, and falls back to 10
    // untested. With no steps the loop and its division are skipped, and the start is returned.
    for (int step = 0; step < nSteps; ++step) {
        transform.SetPosition(start + back * distance);
        if (Encloses(camera.ViewFrustum(), controlPoints)) {
            break;
        }
        distance += maxOffset / static_cast<float>(nSteps);
    }
    return start + back * distance;
}

void CameraPositionAdjustmentSystem::Awake() {
    if (cameraPosAdjustFilter->IsEmpty() || cameraPosAdjusterTargets->IsEmpty()) {
        return;
    }
    const CamPosAdjustComp& range = cameraPosAdjustFilter->Get1(0);
    Transform& transform = *cameraPosAdjustFilter->Get2(0).transform;
    Camera& camera = *transform.Owner().GetComponent<Camera>();
    // Set again because, when no place fits, the camera is left at the last one tried, a step
    // short of the result.
    transform.SetPosition(CalculateSafePositions(camera, CornersOf(BoundsOfAllTargets()),
                                                 range.maxOffset, range.nSteps));
}

Bounds CameraPositionAdjustmentSystem::BoundsOfAllTargets() const {
    // Needs at least one target, which Awake ensures. Starting from a real box keeps anything but
    // the targets out of the result.
    Bounds all = cameraPosAdjusterTargets->Get1(0).bounds;
    for (int i : *cameraPosAdjusterTargets) {
        all.Encapsulate(cameraPosAdjusterTargets->Get1(i).bounds);
    }
    return all;
}

} // namespace VemorGame::CameraSystems

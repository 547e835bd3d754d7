#pragma once

#include "bridge/binding/transform_comp.h"
#include "ecs/system.h"
#include "engine/render/camera.h"
#include "templates/camera/camera_comps.h"

#include <span>

namespace VemorGame::CameraSystems {

/// Backs the first camera away, once, until all target boxes are in view. Register it ahead of
/// FollowerCameraSystem, which then keeps that distance.
class CameraPositionAdjustmentSystem final : public System {
public:
    /// The nearest of `nSteps` evenly spaced places behind the camera from which every point is
    /// strictly in view, or else the place `maxOffset` behind it. Moves the camera as it tries.
    static Vec3 CalculateSafePositions(Camera& camera, std::span<const Vec3> controlPoints,
                                       float maxOffset, int nSteps);

    void Awake() override;

private:
    Bounds BoundsOfAllTargets() const;

    Injected<Filter<CamPosAdjustComp, TransformComp>> cameraPosAdjustFilter{this};
    Injected<Filter<CamPosAdjustTargetComp>> cameraPosAdjusterTargets{this};
};

} // namespace VemorGame::CameraSystems

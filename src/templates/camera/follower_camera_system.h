#pragma once

#include "bridge/binding/transform_comp.h"
#include "ecs/system.h"
#include "templates/camera/camera_comps.h"
#include "templates/camera/camera_shake_comp.h"

namespace VemorGame::CameraSystems {

/// Keeps the first camera where the scene put it relative to the first target, and adds every
/// running shake. Without either of the two it does nothing, and shakes wait.
class FollowerCameraSystem final : public System {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    bool HasCameraAndTarget() const;
    Transform& CameraTransform() const;
    const Transform& TargetTransform() const;

    void Follow();
    void PlayShakes();

    Injected<Filter<FollowerCamComp, TransformComp>> followerCameraFilter{this};
    Injected<Filter<CameraShakeComp>> shakeFilter{this};
    Injected<Filter<FollowerCamTargetComp, TransformComp>> targetFilter{this};
};

} // namespace VemorGame::CameraSystems

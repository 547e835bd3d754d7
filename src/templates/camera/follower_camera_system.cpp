/*
 * Records once, in Awake, how the camera stands to the target. Each late pass then rebuilds the
 * camera's pose from that record and adds the shakes on top. The helpers read entry 0 of the
 * camera and target filters without a test, so HasCameraAndTarget must hold before they are
 * called.
 */
#include "templates/camera/follower_camera_system.h"

#include "bridge/find_component.h"
#include "engine/core/frame_time.h"

namespace VemorGame::CameraSystems {

void FollowerCameraSystem::Awake() {
    if (HasCameraAndTarget()) {
        const Transform& camera = CameraTransform();
        const Transform& target = TargetTransform();
        FollowerCamComp& follower = followerCameraFilter->Get1(0);
        follower.positionOffset = camera.Position() - target.Position();
        // The rotation is kept relative to the target, so the target's rotation times this value
        // gives the camera's rotation back.
        follower.localRotation = Inverse(target.Rotation()) * camera.Rotation();
    }
}

void FollowerCameraSystem::LateUpdate() {
    if (HasCameraAndTarget()) {
        // Follow has to come first: it sets the position afresh and so drops the shake offsets of
        // the last frame. Without that, PlayShakes would pile offset on offset.
        Follow();
        PlayShakes();
    }
}

bool FollowerCameraSystem::HasCameraAndTarget() const {
    return !followerCameraFilter->IsEmpty() && !targetFilter->IsEmpty();
}

Transform& FollowerCameraSystem::CameraTransform() const {
    return *followerCameraFilter->Get2(0).transform;
}

const Transform& FollowerCameraSystem::TargetTransform() const {
    return *targetFilter->Get2(0).transform;
}

void FollowerCameraSystem::Follow() {
    const FollowerCamComp& follower = followerCameraFilter->Get1(0);
    const Transform& target = TargetTransform();
    // In this mode the offset stays in world axes and the rotation is left alone: a target at (5,
    // 0, 0) with an offset of (0, 10, -8) puts the camera at (5, 10, -8), however the target is
    // turned.
    if (!follower.lookWhereTargetsLooks) {
        CameraTransform().SetPosition(target.Position() + follower.positionOffset);
        return;
    }

    const auto* found = FindComponent<CameraCustomOffset>(followerCameraFilter->GetEntity(0));
    const CameraCustomOffset custom = found ? *found : CameraCustomOffset{};
    const Quat heading = target.Rotation();
    CameraTransform().SetPose(target.Position() +
                                  heading * (custom.positionsOffset + follower.positionOffset),
                              heading * (custom.rotationOffset * follower.localRotation));
}

void FollowerCameraSystem::PlayShakes() {
    Transform& camera = CameraTransform();
    for (int i : *shakeFilter) {
        CameraShakeComp& shake = shakeFilter->Get1(i);
        shake.timer.Update(Time::Delta());
        camera.SetPosition(camera.Position() + shake.CurrentOffset());
        // The offset of the frame that ends the shake has already been added when the component
        // goes.
        if (shake.timer.Done()) {
            shakeFilter->GetEntity(i).RemoveComponent<CameraShakeComp>();
        }
    }
}

} // namespace VemorGame::CameraSystems

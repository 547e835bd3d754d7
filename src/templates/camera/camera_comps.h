#pragma once

#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "game/names.h"

namespace VemorGame::CameraSystems {

/// On the camera. FollowerCameraSystem takes the offset and the rotation once, as it wakes.
struct FollowerCamComp {
    bool lookWhereTargetsLooks = false; // turns with the target, and carries the offset round
    Vec3 positionOffset{};              // from the target to the camera
    Quat localRotation{};               // relative to the target's
};

/// On the entity that the camera follows.
struct FollowerCamTargetComp {};

/// A further offset in the target's frame, for a camera that turns with its target.
struct CameraCustomOffset {
    Vec3 positionsOffset{};
    Quat rotationOffset = NoRotation;
};

/// On a camera that backs away at the start until every CamPosAdjustTargetComp is in view.
struct CamPosAdjustComp {
    int nSteps = 0;         // distances tried
    float maxOffset = 0.0f; // the farthest that it may back away
};

struct CamPosAdjustTargetComp {
    Bounds bounds; // in the world
};

} // namespace VemorGame::CameraSystems

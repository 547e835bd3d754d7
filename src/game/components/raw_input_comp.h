#pragma once

#include "engine/math/ray.h"
#include "game/names.h"

#include <cstdint>

namespace VemorGame::Components {

/// The pointer in this frame. A press and a release within one frame show as the release alone;
/// a release and a press, as the release and then, in the next frame, the press. A window gives at
/// most one press or release a frame, but a touch screen or a script may give more.
struct RawInputComp {
    bool isFingerDown = false;
    bool isFingerDownThisFrame = false;
    bool isFingerUpThisFrame = false;
    /// At mouseScreenPos, but where the press began in a frame that shows a press without its
    /// release. Never on a phone that is not being touched.
    bool isOnUI = false;
    Vec3 mouseScreenPos{}; // pixels

    // The first three again, for presses that did not start over the UI.
    bool isFingerDownNoUI = false;
    bool isFingerDownThisFrameNoUI = false;
    bool isFingerUpThisFrameNoUI = false;

    std::uint32_t pressCount = 0; // those shown so far, taps included; tells one from the next
    /// A press that followed a release within the last frame. That frame showed the release
    /// alone, where it happened; this one shows the press.
    bool isPressHeldOver = false;
    bool isPressHeldOverOnUI = false; // where it began, in the frame that it went down

    /// The main camera's ray through the pointer.
    Ray InputRay() const;

    // Where that ray crosses an axis-aligned plane.
    Vec3 InputRayAtX(float x) const;
    Vec3 InputRayAtY(float y) const;
    Vec3 InputRayAtZ(float z) const;
};

} // namespace VemorGame::Components

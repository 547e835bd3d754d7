#pragma once

#include "engine/device/device_event.h"
#include "lib/names.h"

/// The one finger of a simple game: the first touch on a mobile device, and elsewhere the mouse.
namespace VemorLib::VemInput {

bool IsOnUI(int fingerId = MouseFingerId);

/// Whether the UI takes the pointer at that point, in drawable pixels.
bool IsUIAt(Vec2 screenPos);

/// In the frame of the press, unless that is on the UI.
bool IsFingerDown();

/// In the frame of the release, wherever it is. A cancelled touch does not count.
bool IsFingerUp();

/// Zero on a mobile device that is not being touched.
Vec2 FingerScreenPos();

/// At depth 0 of the main camera. Throws NullReferenceError when there is none.
Vec2 FingerWorldPos();

} // namespace VemorLib::VemInput

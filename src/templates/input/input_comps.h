#pragma once

#include "game/authoring/joystick_mono.h"
#include "lib/math/vector2i.h"

namespace VemorGame::Components {

/// One on-screen joystick.
struct JoystickInputComp {
    Ref<JoystickMono> joystickMono;
    JoystickMono::JoystickType joystickType = JoystickMono::JoystickType::Static;
    bool inputStarted = false; // for as long as it is held
    bool inputStartedThisFrame = false;
    bool inputEndedThisFrame = false; // at every release, even of a press that missed it
    float inputAngle = 0.0f;          // degrees clockwise from screen up, in [-180, 180]
    Vec2 inputDirection{};            // of length 1 at the rim
};

/// The movement of a press that began off the UI.
struct SlideInputComp {
    Vec2 deltaMovement{}; // inches in this frame; keeps its last value after the release
    bool isInputStarted = false;
    bool isInputStartedThisFrame = false;
    bool isInputEndedThisFrame = false;
};

/// On a new entity for each swipe, which stays until its reader destroys it.
struct SwipeEventComp {
    VemorLib::DataStructures::Vector2i direction; // Left, Right, Up or Down
};

} // namespace VemorGame::Components

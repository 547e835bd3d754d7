/*
 * Follows a press that began off the UI and creates a SwipeEventComp entity once the pointer is
 * more than ThresholdInInch from its start along either axis. The start position and
 * isInputStarted carry the press from frame to frame.
 */
#include "templates/input/swipe_input_system.h"

#include "templates/input/input_comps.h"
#include "templates/input/screen_dpi.h"

#include <cmath>

namespace VemorGame::Systems {
namespace {

using VemorLib::DataStructures::Vector2i;

/// An exact diagonal counts as vertical.
Vector2i MainDirection(Vec2 delta) {
    // A delta of (-0.6, 0.2) gives Left.
    if (std::abs(delta.x) > std::abs(delta.y)) {
        return delta.x < 0.0f ? Vector2i::Left : Vector2i::Right;
    }
    return delta.y < 0.0f ? Vector2i::Down : Vector2i::Up;
}

} // namespace

void SwipeInputSystem::Awake() {
    dpi = ScreenDpi();
}

void SwipeInputSystem::Update() {
    for (int i : *rawInputFilter) {
        Watch(rawInputFilter->Get1(i));
    }
}

void SwipeInputSystem::Watch(const RawInputComp& raw) {
    const Vec2 pointer(raw.mouseScreenPos);
    if (raw.isFingerDownThisFrame && !raw.isOnUI) {
        inputStartPosScreen = pointer;
        isInputStarted = true;
    }
    if (!isInputStarted) {
        return;
    }

    // Measured from the start of the press, not from the last frame, so a slow movement also adds
    // up to a swipe.
    const Vec2 delta = (pointer - inputStartPosScreen) / dpi;
    const bool swiped = std::abs(delta.x) > ThresholdInInch || std::abs(delta.y) > ThresholdInInch;
    if (swiped) {
        world->NewEntity().AddComponent<SwipeEventComp>().direction = MainDirection(delta);
    }
    // Ending the watch at a swipe limits each press to one event. A release ends it only after the
    // distance test, so the last movement still counts.
    isInputStarted = !swiped && !raw.isFingerUpThisFrame;
}

} // namespace VemorGame::Systems

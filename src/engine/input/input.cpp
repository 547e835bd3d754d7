/*
 * Collects posted events and applies them in one go when a frame begins, so that the answers stay
 * the same until the next. BeginFrame first clears what belonged to the last frame and then
 * replays the waiting events in order. Mouse events reach only the pointer, finger 0 both pointer
 * and touches, other fingers only the touches.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace Engine {
namespace {

using Action = PointerEvent::Action;

bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

} // namespace

// Only a change counts, so a repeated key-down gives no new press. A press and release within one
// frame set both wentDown and wentUp, and leave held false.
void Input::Switch::Set(bool down) {
    wentDown |= down && !held;
    wentUp |= !down && held;
    held = down;
}

void Input::BeginFrame() {
    pointer.BeginFrame();
    pointerEvents.clear();
    AgeTouches();
    for (Switch& key : keys) {
        key.BeginFrame();
    }

    for (const DeviceEvent& event : waiting) {
        std::visit([this](const auto& kind) { Apply(kind); }, event);
    }
    waiting.clear();
}

void Input::AgeTouches() {
    // Ended touches are dropped here, a frame late, so that the game has had one frame to see
    // them.
    std::erase_if(touches, HasEnded);
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
    }
}

void Input::Apply(const KeyEvent& event) {
    keys[static_cast<std::size_t>(event.key)].Set(event.isDown);
}

void Input::Apply(const PointerEvent& event) {
    if (event.fingerId == MouseFingerId || event.fingerId == 0) {
        ApplyToPointer(event);
    }
    if (event.fingerId != MouseFingerId) {
        ApplyToTouches(event);
    }
}

void Input::ApplyToPointer(const PointerEvent& event) {
    pointerEvents.push_back(event);
    pointerPosition = event.position;
    if (event.action != Action::Move) {
        pointer.Set(event.action == Action::Down);
    }
}

void Input::ApplyToTouches(const PointerEvent& event) {
    const auto touch = std::ranges::find_if(touches, [&](const Touch& candidate) {
        // Skipping ended touches lets an id that is released and pressed again within a frame
        // start a second entry.
        return candidate.fingerId == event.fingerId && !HasEnded(candidate);
    });
    if (touch == touches.end()) {
        if (event.action == Action::Down) {
            touches.push_back({event.fingerId, event.position, TouchPhase::Began});
        }
        return;
    }

    touch->position = event.position;
    if (event.action == Action::Up) {
        touch->phase = TouchPhase::Ended;
    } else if (event.action == Action::Cancel) {
        touch->phase = TouchPhase::Canceled;
    } else if (touch->phase != TouchPhase::Began) {
        // A touch that begins and moves in one frame stays Began, so that its start is not missed.
        touch->phase = TouchPhase::Moved;
    }
}

} // namespace Engine

#pragma once

#include "engine/core/service.h"
#include "engine/device/device_event.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Began;
};

/// What the player is doing, fixed for the length of a frame. "The pointer" is the mouse with its
/// primary button, or finger 0. Positions are drawable pixels from the bottom left.
class Input : public Service<Input> {
public:
    /// Takes effect when the next frame begins.
    void Post(const DeviceEvent& event) { waiting.push_back(event); }
    void BeginFrame();

    bool PointerWentDown() const { return pointer.wentDown; }
    bool IsPointerHeld() const { return pointer.held; }
    /// As the frame began, before its events.
    bool WasPointerHeld() const { return pointer.heldBefore; }
    /// Also when the press was cancelled.
    bool PointerWentUp() const { return pointer.wentUp; }
    Vec2 PointerPosition() const { return pointerPosition; }
    /// The pointer's events of this frame, in order.
    std::span<const PointerEvent> PointerEvents() const { return pointerEvents; }

    /// Oldest first. A touch is listed up to and including the frame in which it ends.
    std::span<const Touch> Touches() const { return touches; }

    bool KeyWentDown(Key key) const { return keys[static_cast<std::size_t>(key)].wentDown; }
    bool IsKeyHeld(Key key) const { return keys[static_cast<std::size_t>(key)].held; }

private:
    struct Switch {
        bool held = false;
        bool heldBefore = false;
        bool wentDown = false;
        bool wentUp = false;

        void BeginFrame() {
            heldBefore = held;
            wentDown = wentUp = false;
        }
        void Set(bool down);
    };

    void AgeTouches();
    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void ApplyToPointer(const PointerEvent& event);
    void ApplyToTouches(const PointerEvent& event);

    std::vector<DeviceEvent> waiting;
    Switch pointer;
    Vec2 pointerPosition{};
    std::vector<PointerEvent> pointerEvents;
    std::vector<Touch> touches;
    std::array<Switch, KeyCount> keys;
};

} // namespace Engine

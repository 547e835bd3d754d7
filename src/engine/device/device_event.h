#pragma once

#include "engine/device/key.h"
#include "engine/math/vector.h"

#include <variant>

namespace Engine {

/// The finger id that stands for the mouse and its primary button.
inline constexpr int MouseFingerId = -1;

struct PointerEvent {
    /// Cancel ends a press that the player did not let go of, as when the window loses the focus.
    enum class Action { Down, Move, Up, Cancel };

    Action action = Action::Move;
    Vec2 position{};              // drawable pixels from the bottom left
    int fingerId = MouseFingerId; // a new touch gets the lowest id from 0 up that is free
};

struct KeyEvent {
    Key key = Key::Space;
    bool isDown = false;
};

using DeviceEvent = std::variant<PointerEvent, KeyEvent>;

} // namespace Engine

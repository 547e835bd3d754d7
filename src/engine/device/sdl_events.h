#pragma once

#include "engine/device/device_event.h"

#include <SDL.h>

#include <functional>
#include <optional>
#include <vector>

namespace Engine {

std::optional<Key> KeyAt(SDL_Scancode scancode);

/// Turns SDL's mouse, touch and key events into the engine's. Private to this folder.
class SdlEvents {
public:
    using Sink = std::function<void(const DeviceEvent&)>;

    /// SDL places the mouse in points, of which a dense screen has fewer than pixels.
    void SetWindowSize(Vec2 points, Vec2 pixels);

    void Translate(const SDL_Event& event, const Sink& sink);

private:
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID sdlId;
        Vec2 position;
    };

    void TranslateMouse(PointerEvent::Action action, Uint32 device, Vec2 point, const Sink& sink);
    void TranslateFinger(PointerEvent::Action action, const SDL_TouchFingerEvent& event,
                         const Sink& sink);
    void CancelPresses(const Sink& sink);

    /// `fraction` is of the window, from its top left.
    Vec2 ToPixels(Vec2 fraction) const { return Vec2(fraction.x, 1.0f - fraction.y) * pixelSize; }

    Vec2 pointSize{1.0f};
    Vec2 pixelSize{1.0f};
    Vec2 mousePosition{};
    bool isMouseDown = false;
    std::vector<std::optional<Finger>> fingers; // by finger id
};

} // namespace Engine

/*
 * Translates one SDL event at a time and passes the result to the sink before returning. Mouse and
 * touch positions both become fractions of the window and then pixels, so the sizes from
 * SetWindowSize must be current when an event is translated. Held presses are remembered between
 * calls, which lets a loss of focus cancel them.
 */
#include "engine/device/sdl_events.h"

#include <algorithm>
#include <utility>

namespace Engine {

using Action = PointerEvent::Action;

std::optional<Key> KeyAt(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_1:
        return Key::Digit1;
    case SDL_SCANCODE_2:
        return Key::Digit2;
    case SDL_SCANCODE_W:
        return Key::W;
    case SDL_SCANCODE_A:
        return Key::A;
    case SDL_SCANCODE_S:
        return Key::S;
    case SDL_SCANCODE_D:
        return Key::D;
    default:
        return std::nullopt;
    }
}

void SdlEvents::SetWindowSize(Vec2 points, Vec2 pixels) {
    pointSize = points;
    pixelSize = pixels;
}

void SdlEvents::Translate(const SDL_Event& event, const Sink& sink) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            TranslateMouse(event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up,
                           event.button.which, {event.button.x, event.button.y}, sink);
        }
        break;
    case SDL_MOUSEMOTION:
        TranslateMouse(Action::Move, event.motion.which, {event.motion.x, event.motion.y}, sink);
        break;
    case SDL_FINGERDOWN:
        TranslateFinger(Action::Down, event.tfinger, sink);
        break;
    case SDL_FINGERMOTION:
        TranslateFinger(Action::Move, event.tfinger, sink);
        break;
    case SDL_FINGERUP:
        TranslateFinger(Action::Up, event.tfinger, sink);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = KeyAt(event.key.keysym.scancode)) {
            sink(KeyEvent{*key, event.type == SDL_KEYDOWN});
        }
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            CancelPresses(sink); // SDL lets go of the keys itself
        }
        break;
    default:
        break;
    }
}

void SdlEvents::TranslateMouse(Action action, Uint32 device, Vec2 point, const Sink& sink) {
    // Without this check a touch would arrive twice, once as finger and once as mouse.
    if (device == SDL_TOUCH_MOUSEID) { // SDL's echo of a touch
        return;
    }
    // A move leaves the flag alone, since it says nothing about the button.
    if (action != Action::Move) {
        isMouseDown = action == Action::Down;
    }
    // In a window of 400 by 800 points and 800 by 1600 pixels, the point (100, 200) is the
    // fraction (0.25, 0.25) and becomes (200, 1200): y is flipped.
    mousePosition = ToPixels(point / pointSize);
    sink(PointerEvent{action, mousePosition});
}

void SdlEvents::TranslateFinger(Action action, const SDL_TouchFingerEvent& event,
                                const Sink& sink) {
    if (event.touchId == SDL_MOUSE_TOUCHID) { // SDL's echo of the mouse
        return;
    }
    auto slot = std::ranges::find_if(fingers, [&](const std::optional<Finger>& finger) {
        return finger && finger->device == event.touchId && finger->sdlId == event.fingerId;
    });
    if (slot == fingers.end()) {
        if (action != Action::Down) { // it was cancelled
            return;
        }
        // The first empty slot is the lowest free id: with 0 and 2 held, a new finger gets 1. The
        // list grows only when no slot is empty.
        slot = std::ranges::find(fingers, false, &std::optional<Finger>::has_value);
        if (slot == fingers.end()) {
            slot = fingers.emplace(slot);
        }
    }

    const Vec2 position = ToPixels({event.x, event.y});
    if (action == Action::Up) {
        // Emptied rather than erased, because a finger's id is its index and erasing would
        // renumber those after it.
        slot->reset();
    } else {
        *slot = Finger{event.touchId, event.fingerId, position};
    }
    sink(PointerEvent{action, position, static_cast<int>(slot - fingers.begin())});
}

void SdlEvents::CancelPresses(const Sink& sink) {
    // The exchange clears the flag, so a second loss of focus sends no second Cancel.
    if (std::exchange(isMouseDown, false)) {
        sink(PointerEvent{Action::Cancel, mousePosition});
    }
    for (std::size_t id = 0; id < fingers.size(); ++id) {
        if (fingers[id]) {
            sink(PointerEvent{Action::Cancel, fingers[id]->position, static_cast<int>(id)});
        }
    }
    // A finger still on the glass now has no slot, so its later moves and release are dropped
    // until it presses anew.
    fingers.clear();
}

} // namespace Engine

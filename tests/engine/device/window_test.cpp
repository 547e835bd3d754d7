/*
 * Turns hand-made SDL events into the engine's device events and compares them as short texts such
 * as "mouse down at 20,300". Most tests call SdlEvents directly through Translate; the last pushes
 * events into SDL's queue and polls a Window, where the spreading of events over frames shows.
 */
#include "engine/device/window.h"

#include "engine/device/screen.h"
#include "engine/device/sdl_events.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

// The fields not named are zero. Passing SDL_TOUCH_MOUSEID as the mouse marks a click that SDL
// made out of a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}};
}

SDL_Event MouseMotion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

// SDL gives finger positions as fractions of the window from the top left. In 200 x 400 pixels the
// defaults land at x 100 and y 400 - 100 = 300.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x = 0.5f, float y = 0.25f) {
    return {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = x, .y = y}};
}

SDL_Event FocusLost() {
    return {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
}

std::string Spell(const DeviceEvent& event) {
    constexpr const char* Actions[] = {"down", "move", "up", "cancel"};
    // Expects a PointerEvent; std::get throws for any other kind. The names in Actions have to
    // follow the order of the enum's values.
    const auto& [action, position, fingerId] = std::get<PointerEvent>(event);
    return fmt::format("{} {} at {:.0f},{:.0f}",
                       fingerId == MouseFingerId ? "mouse" : std::to_string(fingerId),
                       Actions[static_cast<int>(action)], position.x, position.y);
}

/// In a window of 100 x 200 points on a screen of double density.
std::vector<std::string> Translate(std::initializer_list<SDL_Event> events) {
    // New for each call, so no press or finger id carries over between lists.
    SdlEvents translator;
    translator.SetWindowSize({100, 200}, {200, 400});
    std::vector<std::string> spelled;
    for (const SDL_Event& event : events) {
        translator.Translate(event, [&](const DeviceEvent& out) { spelled.push_back(Spell(out)); });
    }
    return spelled;
}

TEST(SdlEventsTest, ThePrimaryButtonComesInPixelsFromTheBottomLeft) {
    // Doubling 10,50 gives 20,100 in pixels, and counting from the bottom makes y 400 - 100 = 300.
    // The right button yields nothing.
    EXPECT_THAT(Translate({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 50),
                           MouseButton(SDL_MOUSEBUTTONUP, 10, 50, SDL_BUTTON_RIGHT)}),
                ElementsAre("mouse down at 20,300"));
}

TEST(SdlEventsTest, ATapIsNotAlsoAClick) {
    EXPECT_THAT(
        Translate({MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   Finger(SDL_FINGERDOWN, 77)}),
        ElementsAre("0 down at 100,300"));
}

TEST(SdlEventsTest, ANewFingerTakesTheLowestFreeId) {
    // Finger 77 gets id 0 and 78 gets 1. Once 77 lifts, 0 is free again and goes to 79, while 78
    // keeps its 1.
    EXPECT_THAT(
        Translate({Finger(SDL_FINGERDOWN, 77), Finger(SDL_FINGERDOWN, 78), Finger(SDL_FINGERUP, 77),
                   Finger(SDL_FINGERMOTION, 78, 1.0f, 1.0f), Finger(SDL_FINGERDOWN, 79)}),
        ElementsAre("0 down at 100,300", "1 down at 100,300", "0 up at 100,300", "1 move at 200,0",
                    "0 down at 100,300"));
}

TEST(SdlEventsTest, LosingTheFocusCancelsEveryPress) {
    // The cancel ends each press, so the finger's late release and the second loss of focus
    // produce nothing more.
    EXPECT_THAT(Translate({MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), Finger(SDL_FINGERDOWN, 77),
                           FocusLost(), Finger(SDL_FINGERUP, 77), FocusLost()}),
                ElementsAre("mouse down at 0,400", "0 down at 100,300", "mouse cancel at 0,400",
                            "0 cancel at 100,300"));
}

TEST(WindowTest, AWholeDragInOneSlowFrameIsSpreadOverThree) {
    Screen screen;
    Window window(Window::Kind::Offscreen, {100, 200});
    EXPECT_EQ(screen.Size(), Vec2(100, 200));
    // Copied by value because SDL_PushEvent takes a pointer to a non-const event; SDL puts its own
    // copy in the queue.
    for (SDL_Event event : {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0), MouseMotion(50, 0),
                            MouseButton(SDL_MOUSEBUTTONUP, 60, 0), MouseMotion(90, 0)}) {
        SDL_PushEvent(&event);
    }
    const auto poll = [&] {
        std::vector<std::string> spelled;
        window.PollEvents([&](const DeviceEvent& event) { spelled.push_back(Spell(event)); });
        return spelled;
    };

    // Each poll stands for a frame. Handing out all four events at once would let press and
    // release fall into the same frame. Here a pixel is a point, so y 0 at the top becomes 200.
    EXPECT_THAT(poll(), ElementsAre("mouse down at 10,200"));
    EXPECT_THAT(poll(), ElementsAre("mouse move at 50,200"));
    EXPECT_THAT(poll(), ElementsAre("mouse up at 60,200"));
    EXPECT_THAT(poll(), ElementsAre("mouse move at 90,200"));
}

} // namespace
} // namespace Engine

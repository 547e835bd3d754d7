/*
 * Opens an SDL window with its OpenGL context, and feeds SDL's events through SdlEvents to the
 * caller. The constructor sets hints, starts video, checks for a real display, creates window and
 * context, and then measures, in that order, as each step relies on the one before. Later window
 * events measure again, which keeps both the Screen service and the event translation in step with
 * the window. PollEvents may stop before the queue is empty, so that a press and its release reach
 * the game in separate frames.
 */
#include "engine/device/window.h"

#include "engine/device/device_error.h"
#include "engine/device/screen.h"
#include "engine/device/sdl_events.h"
#include "engine/device/sdl_subsystem.h"
#include "engine/device/x_display.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once unloaded, all that its globals held would count as leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace Engine {
namespace {

constexpr int ColorChannelBits = 8;
constexpr int UsualRefreshRate = 60;
constexpr float MaxDisplayShare = 0.9f; // leaves room for the title bar

[[noreturn]] void Fail(std::string_view what) {
    throw DeviceError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Sets the hints that must come ahead of SDL's start.
Uint32 PrepareVideo(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        // Override priority beats a driver named in the environment, which a plain SDL_SetHint
        // would give way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would poll for the quit event
    }
    // Captures the mouse while a button is down, so that a drag is still followed outside the
    // window.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The click that gives the window the focus also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    return SDL_INIT_VIDEO;
}

/// Where it finds no display, SDL quietly takes a driver that shows nothing.
bool DriverShowsNothing() {
    // SDL must be running video here: otherwise the name is null, from which no string_view may be
    // made. The constructor therefore tests IsRunning first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

Vec2 FitToDisplay(Vec2 size) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return size;
    }
    // For 540 by 960 on a usable area of 1920 by 1040, room is (3.2, 0.975), so the size becomes
    // 526.5 by 936. The 1.0 below keeps a small window from being enlarged.
    const Vec2 room = Vec2(usable.w, usable.h) * MaxDisplayShare / size;
    return size * std::min({1.0f, room.x, room.y});
}

// Must run before the window is created, since SDL reads these attributes at that point.
void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, ColorChannelBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

bool Is(PointerEvent::Action action, const DeviceEvent& event) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return pointer && pointer->action == action;
}

} // namespace

class Window::Native {
public:
    // The argument is evaluated before SdlSubsystem's constructor runs, which puts the hints ahead
    // of SDL's start.
    explicit Native(Kind kind) : video(PrepareVideo(kind)) {}

    bool Open(Vec2 size, const char* title, Uint32 flags) {
        RequestContext();
        window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(size.x), static_cast<int>(size.y),
                                      flags | SDL_WINDOW_OPENGL));
        // Without a window no context is tried, so SDL's error still tells of the window's
        // failure.
        context.reset(window ? SDL_GL_CreateContext(window.get()) : nullptr);
        return context != nullptr;
    }

    // Points and pixels differ on a dense screen. The event translation needs both, the Screen
    // only the pixels.
    void MeasureSize() {
        glm::ivec2 points{};
        glm::ivec2 pixels{};
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        events.SetWindowSize(points, pixels);
        Screen::Current().SetSize(pixels);
    }

    void MeasureDensity() const {
        float dpi = 0.0f;
        const int display = SDL_GetWindowDisplayIndex(window.get());
        const bool isKnown = SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0;
        Screen::Current().SetDpi(isKnown ? dpi : 0.0f);
    }

    // Members are destroyed from the last to the first: the context goes before its window, and
    // both before video stops.
    SdlSubsystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    SdlEvents events;
    // A release kept for the next PollEvents, because the same call had already handed over
    // movement.
    std::optional<DeviceEvent> heldBackRelease;
    bool isCloseRequested = false;
};

Window::Window(Kind kind, Vec2 size, const char* title) : native(std::make_unique<Native>(kind)) {
    const bool isOnScreen = kind == Kind::OnScreen;
    if (isOnScreen && (!native->video.IsRunning() || DriverShowsNothing())) {
        throw NoDisplayError("there is no display to open a window on");
    }
    if (!native->video.IsRunning()) {
        Fail("cannot start offscreen drawing");
    }

    const Uint32 flags = isOnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    size = isOnScreen ? FitToDisplay(size) : size;
    if (!native->Open(size, title, flags)) {
        Fail("cannot open a window with OpenGL ES 3.0");
    }

    native->MeasureSize();
    if (isOnScreen) {
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        native->MeasureDensity();
        const std::string_view platform = SDL_GetPlatform();
        Screen::Current().SetMobile(platform == "Android" || platform == "iOS");
    }
}

Window::~Window() = default;

// If a press, three moves and a release are waiting, the first call hands over the press, the
// second the moves, and the third the release.
void Window::PollEvents(const std::function<void(const DeviceEvent&)>& sink) {
    if (native->heldBackRelease) {
        sink(*std::exchange(native->heldBackRelease, std::nullopt));
        // SDL's queue is left untouched, so whatever followed the release waits for the next call.
        return;
    }

    using enum PointerEvent::Action;
    bool hasMoved = false;
    bool isFrameFull = false;
    const SdlEvents::Sink watchingSink = [&](const DeviceEvent& event) {
        hasMoved |= Is(Move, event);
        // A press, release or cancel ends the loop after the current SDL event. One slot for a
        // held release is thus enough.
        isFrameFull |= Is(Down, event) || Is(Up, event) || Is(Cancel, event);
        if (hasMoved && Is(Up, event)) {
            native->heldBackRelease = event;
        } else {
            sink(event);
        }
    };

    for (SDL_Event event; !isFrameFull && SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            native->isCloseRequested = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            // Measured before the events behind it in the queue are translated, so that those use
            // the new size.
            native->MeasureSize();
            native->MeasureDensity();
        }
        native->events.Translate(event, watchingSink);
    }
}

void Window::WaitForEvent(std::chrono::milliseconds timeout) {
    if (!native->isCloseRequested) {
        // The null leaves the event in the queue for PollEvents to take.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
    }
}

Vec2 Window::Size() const {
    glm::ivec2 size{};
    SDL_GetWindowSize(native->window.get(), &size.x, &size.y);
    return Vec2(size);
}

bool Window::IsCloseRequested() const {
    return native->isCloseRequested;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(native->window.get()) &
            (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(native->window.get()), &mode);
    // The mode stays zero if SDL cannot read it, and SDL also reports 0 for an unknown rate; both
    // give 60.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window.get());
}

void Window::OnDisplayFailure(std::function<void(std::string_view reason)> last) {
    XDisplay::Watch(native->window.get(), std::move(last));
}

} // namespace Engine

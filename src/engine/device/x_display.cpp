#include "engine/device/x_display.h"

#include <fmt/core.h>

#include <mutex>
#include <string_view>

#include <SDL_syswm.h> // last: Xlib defines words such as None and Status as macros
#include <X11/Xlib.h>

namespace Engine::XDisplay {
namespace {

std::mutex guard;
std::string failure; // the first since the watch began

/// Xlib calls the handlers in whichever thread met the trouble.
void Note(std::string what) {
    const std::lock_guard lock(guard);
    if (failure.empty()) {
        failure = std::move(what);
    }
}

std::string_view NameOf(Display* display) {
    const char* name = DisplayString(display);
    return name ? name : "";
}

/// A handler may ask nothing of the display; the text of an error comes from Xlib's own tables.
int OnRefusal(Display* display, XErrorEvent* error) {
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    Note(fmt::format("the display {} refused a request of the game ({}, request {}.{})",
                     NameOf(display), text, error->request_code, error->minor_code));
    return 0;
}

int OnLostConnection(Display* display) {
    Note(fmt::format("the connection to the display {} was lost", NameOf(display)));
    return 0;
}

/// Xlib would end the program here. Returning instead leaves the display marked as broken, so
/// that every later call on it fails at once.
void OnLostConnectionExit(Display* /*display*/, void* /*unused*/) {}

} // namespace

bool Watch(SDL_Window* window) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    {
        const std::lock_guard lock(guard);
        failure.clear();
    }
    // These replace SDL's handler of refusals, which would hand them on to Xlib's after undoing a
    // change of display mode that the game never makes. SDL's own handlers for requests that may
    // be refused come and go around those requests, and give this one back.
    XSetErrorHandler(OnRefusal);
    XSetIOErrorHandler(OnLostConnection);
    XSetIOErrorExitHandler(info.info.x11.display, OnLostConnectionExit, nullptr);
    return true;
}

std::string Failure() {
    const std::lock_guard lock(guard);
    return failure;
}

} // namespace Engine::XDisplay

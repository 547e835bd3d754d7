#include "engine/device/x_display.h"

#include <fmt/core.h>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL_syswm.h> // last: Xlib defines words such as None and Status as macros
#include <X11/Xlib.h>

namespace Engine::XDisplay {
namespace {

LastWords lastWords;

std::string NameOf(Display* display) {
    const char* name = DisplayString(display);
    return name ? name : "";
}

/// Never returns: what follows a failed request in the drivers and in SDL cannot be trusted.
[[noreturn]] void End(const std::string& reason) {
    static std::atomic<bool> isEnding = false;
    thread_local bool isEndingHere = false;
    if (isEnding.exchange(true)) {
        if (isEndingHere) { // the last words asked something of the display after all
            std::_Exit(EXIT_FAILURE);
        }
        for (;;) { // a failure in another thread, which the first one's end outruns
            pause();
        }
    }
    isEndingHere = true;
    try {
        if (lastWords) {
            lastWords(reason);
        }
    } catch (...) { // which must not unwind through Xlib
    }
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE); // without the destructors, which would ask the display to close
}

/// A handler may ask nothing of the display; the text of an error comes from Xlib's own tables.
int OnRefusal(Display* display, XErrorEvent* error) {
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    End(fmt::format("the display {} refused a request ({}, request {}.{})", NameOf(display), text,
                    error->request_code, error->minor_code));
}

int OnLostConnection(Display* display) {
    End(fmt::format("the connection to the display {} was lost", NameOf(display)));
}

} // namespace

void Watch(SDL_Window* window, LastWords last) {
    SDL_SysWMinfo info{};
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    lastWords = std::move(last);
    // These replace SDL's handler of refusals, which would hand them on to Xlib's after undoing a
    // change of display mode that the game never makes. SDL's own handlers for requests that may
    // be refused come and go around those requests, and give this one back. Xlib's handler of a
    // lost connection would end the program after it, so this one never returns either.
    XSetErrorHandler(OnRefusal);
    XSetIOErrorHandler(OnLostConnection);
}

} // namespace Engine::XDisplay

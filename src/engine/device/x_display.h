#pragma once

#include <SDL.h>

#include <functional>
#include <string_view>

/// Xlib ends the program inside itself when its display goes away, as when the X server ends or the
/// user logs out, and when the server refuses a request, as when another client destroyed the
/// window. Nor can the program go on after either: the drivers take no heed of a failed request,
/// and have crashed after a lost connection. Under a watch the program still ends there, but only
/// after the last words given to Watch. Private to this folder.
namespace Engine::XDisplay {

/// Called where the display failed, in the thread that met the failure, with the reason in words
/// for the log. It may do anything but ask something of the display, which may never answer.
using LastWords = std::function<void(std::string_view reason)>;

/// Watches the X display that `window` is on, if it is on one. From then on a failure of any X
/// display calls `last`, then ends the program with a failure.
void Watch(SDL_Window* window, LastWords last);

} // namespace Engine::XDisplay

#pragma once

#include <SDL.h>

#include <string>

/// Xlib ends the program when its display goes away, as when the X server ends or the user logs
/// out, and when the server refuses a request, as when another client destroyed the window. Under
/// a watch, either is only noted, and the display is left alone from then on, so that the program
/// can end in its own way. Private to this folder.
namespace Engine::XDisplay {

/// Watches the X display that `window` is on, forgetting an earlier failure. False, and nothing
/// is watched, when the window is on another kind of display.
bool Watch(SDL_Window* window);

/// What went wrong, in words for the log; empty while nothing has. Once it has, a call that goes
/// to the display fails there, or may wait for ever, so nothing may make one.
std::string Failure();

} // namespace Engine::XDisplay

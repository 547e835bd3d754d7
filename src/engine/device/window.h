#pragma once

#include "engine/device/device_event.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

namespace Engine {

/// A surface with an OpenGL ES 3.0 context, which is current for as long as the window lives. It
/// holds colour only: the renderer brings its own depth buffer and antialiasing. The Screen service
/// must outlive it, and is kept up to date by it.
class Window {
public:
    enum class Kind {
        /// Resizable. The size is in the desktop's points, and shrinks to fit the display.
        OnScreen,
        /// Needs no display. The size is in pixels.
        Offscreen
    };

    /// Throws DeviceError; NoDisplayError if an on-screen window could not be seen.
    Window(Kind kind, Vec2 size, const char* title = "");
    ~Window();

    /// Hands over one frame's share of the waiting events. However slow the frames are, a drag
    /// spans at least three: its press, its movement while held, and its release, each seen at the
    /// place where it happened.
    void PollEvents(const std::function<void(const DeviceEvent&)>& sink);

    /// Sleeps until there is an event to poll, unless the window is to close, or until `timeout`
    /// has passed, so that the caller can look at what no event tells.
    void WaitForEvent(std::chrono::milliseconds timeout);

    /// In the units of the size asked for: the desktop's points on screen, else pixels.
    Vec2 Size() const;

    bool IsCloseRequested() const;
    bool IsMinimized() const;

    /// Of the display that the window is on, in hertz.
    int RefreshRate() const;

    /// Shows what was drawn.
    void Present();

    /// Xlib ends the program at once where the display fails: where it goes away, as when the X
    /// server ends or the user logs out, or refuses a request, as when another client destroyed
    /// the window. From now on, `last` is called there first, in the thread that met the failure,
    /// with the reason in words for the log; the program then ends with a failure. It may do
    /// anything but use a window, since the display may never answer again.
    void OnDisplayFailure(std::function<void(std::string_view reason)> last);

private:
    class Native;

    std::unique_ptr<Native> native;
};

} // namespace Engine

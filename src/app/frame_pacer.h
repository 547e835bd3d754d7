#pragma once

#include <chrono>

namespace App {

/// Keeps the loop from outrunning the display, and measures its frames by the wall clock.
class FramePacer {
public:
    /// Sleeps until the next frame is due at `rate` frames a second. Returns the seconds since the
    /// last one began.
    float AwaitFrame(int rate);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastStart = Clock::now();
    Clock::time_point due = lastStart;
};

} // namespace App

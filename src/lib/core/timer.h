#pragma once

#include "lib/names.h"

#include <algorithm>
#include <string>

namespace VemorLib::Utils {

/// Counts seconds up to a duration. With a duration of 0 or less it is done from the start.
class Timer {
public:
    Timer() = default;
    explicit Timer(float duration) : duration(duration) {}

    /// True only when the timer was done before the call, so a loop that runs until then sees a
    /// normalized time of exactly 1 once.
    bool Update(float deltaTime) {
        if (Done()) {
            return true;
        }
        timer = std::min(timer + deltaTime, duration);
        return false;
    }

    /// `isFirstComplete` is true on the first call since the start that returns true.
    bool Update(float deltaTime, bool& isFirstComplete);

    /// Wraps at most once per call, however long the step.
    void UpdateLooped(float deltaTime) {
        timer += deltaTime;
        if (Done()) {
            timer -= duration;
        }
    }

    /// At most 1, which is also what a duration of 0 gives.
    float NormalizedTime() const {
        return duration == 0.0f ? 1.0f : std::min(1.0f, timer / duration);
    }

    /// Rises to 1 over the first half of the duration and falls back to 0 over the second.
    float NormalizedTimePingPong() const;

    bool Done() const { return duration <= timer; }
    float Duration() const { return duration; }
    float TimePassed() const { return timer; }

    void Restart() { Restart(duration); }
    void Restart(float newDuration) { *this = Timer(newDuration); }
    void ForceComplete() { timer = duration; }

    /// Such as "0.5/2".
    std::string ToString() const;

private:
    float duration = 0.0f;
    float timer = 0.0f;
    bool firtCompleteFlag = false;
};

} // namespace VemorLib::Utils

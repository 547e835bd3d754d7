/*
 * Advances or clears the shared frame clock; a frame of 0.25 seconds counts as 0.1.
 */
#include "engine/core/frame_time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(float seconds) {
    delta = std::clamp(seconds, 0.0f, MaxDelta);
    elapsed += delta;
    ++frame;
}

void Time::Reset() {
    delta = 0.0f;
    elapsed = 0.0;
    frame = 0;
}

} // namespace Engine

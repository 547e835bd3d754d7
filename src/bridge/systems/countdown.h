#pragma once

#include "bridge/names.h"
#include "engine/core/frame_time.h"

namespace Vemor::VemorEcsEngineIntegration::Systems {

/// Takes this frame's time off `secondsLeft`. True only when none was left before the call, so
/// whatever waits for it happens in the frame after the time has run out.
inline bool CountDown(float& secondsLeft) {
    if (secondsLeft > 0.0f) {
        secondsLeft -= Time::Delta();
        return false;
    }
    return true;
}

} // namespace Vemor::VemorEcsEngineIntegration::Systems

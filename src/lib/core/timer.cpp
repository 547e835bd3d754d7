/*
 * Holds the Timer members that need the easing or the formatting library, and the Update that
 * reports completion once.
 */
#include "lib/core/timer.h"

#include "easing/interpolations.h"

#include <fmt/core.h>

#include <utility>

namespace VemorLib::Utils {

bool Timer::Update(float deltaTime, bool& isFirstComplete) {
    const bool complete = Update(deltaTime);
    // While the timer runs, && leaves the flag untouched. The first completed call swaps false for
    // true, and later ones read true.
    isFirstComplete = complete && !std::exchange(firtCompleteFlag, true);
    return complete;
}

float Timer::NormalizedTimePingPong() const {
    return Vemor::Tween::Interpolations::PingPong(NormalizedTime());
}

std::string Timer::ToString() const {
    return fmt::format("{}/{}", timer, duration);
}

} // namespace VemorLib::Utils

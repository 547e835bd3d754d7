#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace App {

float FramePacer::AwaitFrame(int rate) {
    // Aiming a little above the rate leaves vsync in charge where it works, with no frame missed.
    constexpr int Headroom = 1;
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / (rate + Headroom);

    due = std::max(due + period, Clock::now()); // lost time is not made up for
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastStart, now)).count();
}

} // namespace App

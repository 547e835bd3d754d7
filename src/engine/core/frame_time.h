#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock. It is fed by the loop and never reads the wall clock itself.
class Time {
public:
    static constexpr float FixedStep = 0.02f; // seconds per physics step
    static constexpr float MaxDelta = 0.1f;   // a longer frame slows the game down instead

    /// Seconds that the current frame covers, in [0, MaxDelta].
    static float Delta() { return delta; }

    /// Sum of all frame deltas, the current one included.
    static double Elapsed() { return elapsed; }

    /// Number of the current frame: 1 for the first, 0 before it.
    static std::int64_t Frame() { return frame; }

    static void BeginFrame(float seconds);
    static void Reset();

private:
    static inline float delta = 0.0f;
    static inline double elapsed = 0.0;
    static inline std::int64_t frame = 0;
};

} // namespace Engine

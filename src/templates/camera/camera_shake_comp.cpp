/*
 * Works out a whole shake in advance as a short row of offsets, then blends between neighbours as
 * time passes. CurrentOffset only reads the timer, so its caller has to see that it advances.
 */
#include "templates/camera/camera_shake_comp.h"

#include "easing/easing.h"
#include "engine/core/checked_index.h"
#include "engine/math/random.h"

#include <algorithm>

namespace VemorGame::CameraSystems {

void CameraShakeComp::RandomShake(float duration, float shakeAmount, int numberOfSamples) {
    PunchShake(Vec3{}, duration, shakeAmount, numberOfSamples);
}

void CameraShakeComp::PunchShake(const Vec3& dir, float duration, float shakeAmount,
                                 int numberOfSamples) {
    nSamples = std::clamp(numberOfSamples, MinSamples, SampleBufferSize);
    // With 8 samples the peak is entry 6, growth runs from 0 at entry 0 to 1 there, and entry 7 is
    // rest. MinSamples keeps the divisor at 1 or more.
    const int peak = nSamples - 2;
    for (int i = 0; i <= peak; ++i) {
        const float growth = Easing::SmoothStop2(static_cast<float>(i) / static_cast<float>(peak));
        const float size = Random::Value() * shakeAmount; // drawn before the direction
        offsets[i] = dir * (1.0f - growth) + Random::UnitVector() * (growth * size);
    }
    offsets[peak + 1] = {};
    timer.Restart(duration);
}

Vec3 CameraShakeComp::CurrentOffset() const {
    if (nSamples < MinSamples) {
        return {};
    }
    // Each entry gets an equal share of the time, so the last share is spent at rest.
    const float place = timer.NormalizedTime() * static_cast<float>(nSamples);
    // With 8 samples, time 0.5 gives place 4. At time 1 place is 8, and the cap of 6 keeps `from +
    // 1` within the entries in use.
    const int from = std::min(static_cast<int>(place), nSamples - 2);
    return Lerp(At(offsets, from), At(offsets, from + 1), place - static_cast<float>(from));
}

} // namespace VemorGame::CameraSystems

#pragma once

#include "ecs/component_markers.h"
#include "engine/math/vector.h"
#include "game/names.h"
#include "lib/core/timer.h"

#include <array>

namespace VemorGame::CameraSystems {

/// Shakes the follow camera, whichever entity holds it. Add it, then start one of the two shakes;
/// FollowerCameraSystem removes it when it has run out.
struct CameraShakeComp : IComponentCustomCreate<CameraShakeComp>,
                         IComponentCustomReset<CameraShakeComp> {
    static constexpr int MinSamples = 3; // the start, the full jitter and the return to rest
    static constexpr int SampleBufferSize = 16;

    Timer timer;
    std::array<Vec3, SampleBufferSize> offsets{}; // world units
    int nSamples = 0;                             // entries in use

    /// A jitter that grows from nothing to `shakeAmount` at most. `numberOfSamples` is kept
    /// between MinSamples and SampleBufferSize.
    void RandomShake(float duration, float shakeAmount, int numberOfSamples);

    /// The same, on top of an offset `dir` that fades as the jitter grows.
    void PunchShake(const Vec3& dir, float duration, float shakeAmount, int numberOfSamples);

    /// At the timer's present time; zero when no shake has been started.
    Vec3 CurrentOffset() const;

    static void CustomCreate(CameraShakeComp& comp) { comp = {}; }
    static void CustomReset(CameraShakeComp& comp) { comp.nSamples = 0; }
};

} // namespace VemorGame::CameraSystems

/*
 * Samples a track by finding the two keys around a time, easing the share between them and
 * blending their values. Keys must be in ascending order of time.
 */
#include "engine/assets/animation_clip.h"

#include "engine/math/quaternion.h"

#include <algorithm>

namespace Engine {
namespace {

float InBack(float t) {
    constexpr float Overshoot = 1.70158f; // a tenth of the way
    return t * t * ((Overshoot + 1.0f) * t - Overshoot);
}

/// For `t` in [0, 1).
float Ease(KeyEase ease, float t) {
    switch (ease) {
    case KeyEase::Linear:
        return t;
    case KeyEase::Step:
        return 0.0f;
    case KeyEase::In:
        return t * t;
    case KeyEase::Out:
        return t * (2.0f - t);
    case KeyEase::InOut:
        return glm::smoothstep(0.0f, 1.0f, t);
    case KeyEase::InBack:
        return InBack(t);
    case KeyEase::OutBack:
        // InBack turned around: it passes the target before settling, so t = 0.5 gives about 1.09
        // where InBack gives about -0.09.
        return 1.0f - InBack(1.0f - t);
    }
    return t;
}

} // namespace

Vec4 AnimationTrack::Sample(float time) const {
    // Finds the first key later than `time`, so the divisor below is above 0. With keys at 0, 1
    // and 3, time 2 gives t = 0.5, shaped by the later key's ease.
    const auto to = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
    if (to == keys.begin()) {
        return to->value;
    }
    const auto from = std::prev(to);
    if (to == keys.end()) {
        return from->value;
    }
    const float t = Ease(to->ease, (time - from->time) / (to->time - from->time));
    if (kind == Kind::Quaternion) {
        return ToVec4(Slerp(ToQuat(from->value), ToQuat(to->value), t));
    }
    return LerpUnclamped(from->value, to->value, t);
}

void AnimationClip::Add(AnimationTrack track) {
    duration = std::max(duration, track.keys.back().time);
    tracks.push_back(std::move(track));
}

} // namespace Engine

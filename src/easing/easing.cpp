/*
 * Computes the easing curves and finds them by enum value. The power curves share one template:
 * SmoothStop turns Power around, and SmoothStartStop joins a half-size copy of each. The bounces
 * are pieced together from parabolas, and the elastic curves are a sine wave under an exponential
 * envelope. NamesOf pairs names and values explicitly, while GetEasingFunction goes by position,
 * so a new enum value needs an entry in both tables.
 */
#include "easing/easing.h"

#include "engine/math/scalar.h"
#include "engine/scene/fields.h"

#include <cmath>
#include <iterator>

namespace Vemor::Tween::Easing {
namespace {

// Unrolled at compile time into repeated multiplication. N must be at least 1, since the recursion
// ends only there.
template <int N>
float Power(float t) {
    if constexpr (N == 1) {
        return t;
    } else {
        return Power<N - 1>(t) * t;
    }
}

template <int N>
float SmoothStop(float t) {
    return 1.0f - Power<N>(1.0f - t);
}

template <int N>
float SmoothStartStop(float t) {
    // Each half of the time runs a whole curve at half height, and both meet at 0.5. For N = 2, t
    // = 0.25 gives u = 0.5 and 0.125; t = 0.75 gives u = 1.5 and 0.5 + 0.5 * 0.75 = 0.875.
    const float u = 2.0f * t;
    return u < 1.0f ? 0.5f * Power<N>(u) : 0.5f + 0.5f * SmoothStop<N>(u - 1.0f);
}

/// One parabola of a bouncing ball, with its turning point at (`apexTime`, `apex`).
float Hop(float t, float apexTime, float apex) {
    // This is 2.75 squared, so a parabola that starts from 0 reaches 1 after 1 / 2.75 of the time.
    // The limits and apex times in BounceOut depend on it.
    constexpr float Gravity = 7.5625f;
    return Gravity * Power<2>(t - apexTime) + apex;
}

/// How often a spring's swing halves or doubles in one unit of time.
constexpr float SpringHalvings = 10.0f;

float Spring(float t, float doublings) {
    constexpr float Period = 0.4f;
    // A quarter of the period, which makes the sine -1 at t = 0. The elastic curves rely on that
    // to start, end or join at the right value.
    constexpr float Phase = 0.1f;
    return std::exp2(doublings * t) * std::sin((t - Phase) * (2.0f * Pi) / Period);
}

float SwellingSpring(float t) {
    return Spring(t, SpringHalvings);
}

float FadingSpring(float t) {
    return Spring(t, -SpringHalvings);
}

} // namespace

std::span<const EnumName<EaseEnum>> NamesOf(EaseEnum) {
    static constexpr EnumName<EaseEnum> Names[] = {
        {"Linear", EaseEnum::Linear},
        {"SmoothStart2", EaseEnum::SmoothStart2},
        {"SmoothStart3", EaseEnum::SmoothStart3},
        {"SmoothStart4", EaseEnum::SmoothStart4},
        {"SmoothStart5", EaseEnum::SmoothStart5},
        {"SmoothStart6", EaseEnum::SmoothStart6},
        {"SmoothStop2", EaseEnum::SmoothStop2},
        {"SmoothStop3", EaseEnum::SmoothStop3},
        {"SmoothStop4", EaseEnum::SmoothStop4},
        {"SmoothStop5", EaseEnum::SmoothStop5},
        {"SmoothStop6", EaseEnum::SmoothStop6},
        {"SmoothStart2Stop2", EaseEnum::SmoothStart2Stop2},
        {"SmoothStart3Stop3", EaseEnum::SmoothStart3Stop3},
        {"SmoothStart4Stop4", EaseEnum::SmoothStart4Stop4},
        {"SmoothStart5Stop5", EaseEnum::SmoothStart5Stop5},
        {"SmoothStart6Stop6", EaseEnum::SmoothStart6Stop6},
        {"BounceIn", EaseEnum::BounceIn},
        {"BounceOut", EaseEnum::BounceOut},
        {"BounceInOut", EaseEnum::BounceInOut},
        {"ElasticIn", EaseEnum::ElasticIn},
        {"ElasticOut", EaseEnum::ElasticOut},
        {"ElasticInOut", EaseEnum::ElasticInOut},
        {"Sin", EaseEnum::Sin},
    };
    return Names;
}

EasingFunction GetEasingFunction(EaseEnum easingFunction) {
    // The order must match EaseEnum, because the value is the index: BounceIn is 16 and stands at
    // position 16.
    static constexpr EasingFunction Curves[] = {Linear,
                                                SmoothStart2,
                                                SmoothStart3,
                                                SmoothStart4,
                                                SmoothStart5,
                                                SmoothStart6,
                                                SmoothStop2,
                                                SmoothStop3,
                                                SmoothStop4,
                                                SmoothStop5,
                                                SmoothStop6,
                                                SmoothStart2Stop2,
                                                SmoothStart3Stop3,
                                                SmoothStart4Stop4,
                                                SmoothStart5Stop5,
                                                SmoothStart6Stop6,
                                                BounceIn,
                                                BounceOut,
                                                BounceInOut,
                                                ElasticIn,
                                                ElasticOut,
                                                ElasticInOut,
                                                Sin};
    // As an unsigned number a negative value becomes huge, so the one comparison below rejects
    // values on both sides of the table.
    const auto index = static_cast<std::uint32_t>(easingFunction);
    return index < std::size(Curves) ? Curves[index] : EasingFunction();
}

float Linear(float t) {
    return t;
}

// clang-format off
float SmoothStart2(float t) { return Power<2>(t); }
float SmoothStart3(float t) { return Power<3>(t); }
float SmoothStart4(float t) { return Power<4>(t); }
float SmoothStart5(float t) { return Power<5>(t); }
float SmoothStart6(float t) { return Power<6>(t); }

float SmoothStop2(float t) { return SmoothStop<2>(t); }
float SmoothStop3(float t) { return SmoothStop<3>(t); }
float SmoothStop4(float t) { return SmoothStop<4>(t); }
float SmoothStop5(float t) { return SmoothStop<5>(t); }
float SmoothStop6(float t) { return SmoothStop<6>(t); }

float SmoothStart2Stop2(float t) { return SmoothStartStop<2>(t); }
float SmoothStart3Stop3(float t) { return SmoothStartStop<3>(t); }
float SmoothStart4Stop4(float t) { return SmoothStartStop<4>(t); }
float SmoothStart5Stop5(float t) { return SmoothStartStop<5>(t); }
float SmoothStart6Stop6(float t) { return SmoothStartStop<6>(t); }
// clang-format on

float BounceIn(float t) {
    // BounceOut turned half around, so the small hops come first.
    return 1.0f - BounceOut(1.0f - t);
}

float BounceOut(float t) {
    // The limits are 1, 2 and 2.5 parts of 2.75, and each hop after the first turns midway between
    // its limits. Neighbouring hops meet at 1: at t = 2 / 2.75 the second gives 7.5625 * 0.1818 *
    // 0.1818 + 0.75 = 1. The gap between apex and 1 shrinks to a quarter each time.
    if (t < 0.36363637f) {
        return Hop(t, 0.0f, 0.0f);
    }
    if (t < 0.72727275f) {
        return Hop(t, 0.54545456f, 0.75f);
    }
    if (t < 0.90909094f) {
        return Hop(t, 0.8181818f, 0.9375f);
    }
    return Hop(t, 0.95454544f, 0.984375f);
}

float BounceInOut(float t) {
    return t < 0.5f ? 0.5f * BounceIn(2.0f * t) : 0.5f + 0.5f * BounceOut(2.0f * t - 1.0f);
}

float ElasticIn(float t) {
    // The ends are returned as they are because the spring has not quite died out at t = 0, where
    // the formula would give -1/1024.
    return t == 0.0f || t == 1.0f ? t : -SwellingSpring(t - 1.0f);
}

float ElasticOut(float t) {
    // Here the leftover swing is at t = 1, where the formula would give 1 + 1/1024.
    return t == 0.0f || t == 1.0f ? t : 1.0f + FadingSpring(t);
}

float ElasticInOut(float t) {
    // Moves the middle to u = 0, where the spring is -1 and both branches give 0.5.
    const float u = 2.0f * t - 1.0f;
    return u < 0.0f ? -0.5f * SwellingSpring(u) : 1.0f + 0.5f * FadingSpring(u);
}

float Sin(float t) {
    return std::sin(t * Pi * 0.5f);
}

} // namespace Vemor::Tween::Easing

/*
 * Blends between two values by an eased time, samples lists of evenly spaced values, and reshapes
 * a time into repeating patterns. The Sample overloads share SampleWith and differ only in their
 * blend. The patterns build on Repeat, whose result PingPongRepeat and Swing take as the phase
 * within one cycle.
 */
#include "easing/interpolations.h"

#include "engine/core/checked_index.h"

#include <cmath>

namespace Vemor::Tween::Interpolations {
namespace {

template <class T, class Blend>
T SampleWith(std::span<const T> values, float nTime, Blend blend) {
    // Limited to just outside the list, so that NaN and huge times convert to a bad index safely.
    const auto count = static_cast<float>(values.size());
    // With three values, a time of 0.75 gives position 1.5, halfway between values 1 and 2. NaN
    // becomes -1, because fmax returns its other argument.
    const float position = std::fmin(std::fmax((count - 1.0f) * nTime, -1.0f), count);
    const float below = std::floor(position);
    const T& from = At(values, static_cast<int>(below));
    // At a whole position ceil equals floor, so time 1 reads the last value twice and nothing past
    // it.
    const T& to = At(values, static_cast<int>(std::ceil(position)));
    return blend(from, to, position - below);
}

} // namespace

float Interpolate(float start, float end, float nTime, Easing::EasingFunction f) {
    return LerpUnclamped(start, end, f(nTime));
}

Vec2 Interpolate(const Vec2& start, const Vec2& end, float nTime, Easing::EasingFunction f) {
    return LerpUnclamped(start, end, f(nTime));
}

Vec3 Interpolate(const Vec3& start, const Vec3& end, float nTime, Easing::EasingFunction f) {
    return LerpUnclamped(start, end, f(nTime));
}

Vec3 Sample(std::span<const Vec3> values, float nTime) {
    return SampleWith(values, nTime, Lerp<Vec3>);
}

Vec3 Sample(std::span<const Vec2> values, float nTime) {
    return {SampleWith(values, nTime, Lerp<Vec2>), 0.0f};
}

Quat Sample(std::span<const Quat> values, float nTime) {
    return SampleWith(values, nTime, Slerp);
}

float NormalizedIdx(int i, int length) {
    // Needs a length above 1. Value 2 of 5 is at 0.5.
    return static_cast<float>(i) / static_cast<float>(length - 1);
}

float PingPong(float normalizedTime) {
    return normalizedTime < 0.5f ? 2.0f * normalizedTime : 2.0f * (1.0f - normalizedTime);
}

float Repeat(float normalizedTime, int nRepeat) {
    const float cycles = static_cast<float>(nRepeat) * normalizedTime;
    // A completed cycle counts as the start of the next, so time 1 gives 0.
    return Clamp01(cycles - std::floor(cycles));
}

float PingPongRepeat(float normalizedTime, int nRepeat) {
    return PingPong(Repeat(normalizedTime, nRepeat));
}

// Falls for a quarter of the cycle, rises for half and falls for the last quarter, so the pieces
// meet at 0 and 1 and cycles join at 0.5.
float Swing(float normalizedTime, int nSwingNumber) {
    const float phase = Repeat(normalizedTime, nSwingNumber);
    if (phase <= 0.25f) {
        return 0.5f - 2.0f * phase;
    }
    if (phase >= 0.75f) {
        return 1.0f - 2.0f * (phase - 0.75f);
    }
    return 2.0f * (phase - 0.25f);
}

} // namespace Vemor::Tween::Interpolations

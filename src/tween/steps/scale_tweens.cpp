/*
 * Computes local scales for a plain change of size and for a random shake. The factories settle
 * the end scale or the list of points up front, and interpolation writes the scale and leaves
 * position and rotation alone.
 */
#include "tween/steps/scale_tweens.h"

#include "easing/interpolations.h"
#include "engine/math/random.h"
#include "tween/steps/shake_samples.h"

#include <algorithm>
#include <cmath>

namespace Vemor::Tween {

ScaleTween ScaleTween::Scale(const Vec3& currentScale, const Vec3& scaleAmount,
                             Easing::EasingFunction easingFunction) {
    return ScaleTo(currentScale, currentScale * scaleAmount, easingFunction);
}

ScaleTween ScaleTween::ScaleTo(const Vec3& currentScale, const Vec3& targetScale,
                               Easing::EasingFunction easingFunction) {
    ScaleTween step;
    step.startScale = currentScale;
    step.endScale = targetScale;
    step.easingFunction = easingFunction;
    return step;
}

void ScaleTween::Interpolate(Vec3&, Quat&, Vec3& scale, float normalizedTime) const {
    // Unclamped, so a curve may pass its ends: from 1 to 2, an eased value of 1.1 gives 2.1.
    scale = LerpUnclamped(startScale, endScale, easingFunction(normalizedTime));
}

ShakeScaleTween ShakeScaleTween::Shake(const Vec3& currentScale, float minScaleDif,
                                       float maxScaleDif, int nSamples) {
    ShakeScaleTween step;
    step.scalePoints = ShakeSamples(currentScale, nSamples, [&] {
        // One number is drawn for all three axes, which keeps the proportions. A difference of 0.2
        // gives 1.2 times the current scale, and -0.2 gives 0.8 times.
        return currentScale * (1.0f + Random::Range(minScaleDif, maxScaleDif));
    });
    return step;
}

void ShakeScaleTween::Interpolate(Vec3&, Quat&, Vec3& scale, float normalizedTime) const {
    scale = Interpolations::Sample(scalePoints, normalizedTime);
}

Vec3 ShakeScaleTween::GetScale(float normalizedTime) const {
    const float place = static_cast<float>(Count(scalePoints)) * normalizedTime;
    const int i = std::min(Count(scalePoints) - 2, static_cast<int>(std::floor(place)));
    return Lerp(At(scalePoints, i), At(scalePoints, i + 1), place - static_cast<float>(i));
}

} // namespace Vemor::Tween

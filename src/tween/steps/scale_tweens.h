#pragma once

#include "easing/easing.h"
#include "tween/steps/tween.h"

#include <vector>

namespace Vemor::Tween {

/// A change of the local scale, which overshoots where its curve does.
class ScaleTween final : public Tween {
public:
    Vec3 startScale{};
    Vec3 endScale{};
    Easing::EasingFunction easingFunction;

    /// Multiplies axis by axis.
    static ScaleTween Scale(const Vec3& currentScale, const Vec3& scaleAmount,
                            Easing::EasingFunction easingFunction);
    static ScaleTween ScaleTo(const Vec3& currentScale, const Vec3& targetScale,
                              Easing::EasingFunction easingFunction);

    void Interpolate(Vec3&, Quat&, Vec3& scale, float normalizedTime) const override;
    void Predict(Vec3&, Quat&, Vec3& scale) const override { scale = endScale; }
};

/// Passes through random sizes of the same proportions, and ends at the size it began with.
class ShakeScaleTween final : public Tween {
public:
    std::vector<Vec3> scalePoints;

    /// The differences are fractions of the current scale. `nSamples` counts the start and the end
    /// too, and must be positive.
    static ShakeScaleTween Shake(const Vec3& currentScale, float minScaleDif, float maxScaleDif,
                                 int nSamples);

    void Interpolate(Vec3&, Quat&, Vec3& scale, float normalizedTime) const override;
    void Predict(Vec3&, Quat&, Vec3&) const override {}

private:
    /// Unlike Interpolate, this reaches the last point early and rests there.
    Vec3 GetScale(float normalizedTime) const;
};

} // namespace Vemor::Tween

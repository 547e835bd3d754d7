#pragma once

#include "easing/easing.h"
#include "tween/steps/tween.h"

namespace Vemor::Tween {

/// A turn the short way round, which overshoots where its curve does.
class RotationTween final : public Tween {
public:
    Quat startRot = NoRotation;
    Quat endRot = NoRotation;
    Easing::EasingFunction easingFunction;

    /// The amount is applied after the current rotation, so it is about the timeline's axes.
    static RotationTween Rotate(const Quat& currentRotation, const Quat& rotationAmount,
                                Easing::EasingFunction easingFunction);
    static RotationTween RotateTo(const Quat& currentRotation, const Quat& targetRotation,
                                  Easing::EasingFunction easingFunction);

    void Interpolate(Vec3&, Quat& rot, Vec3&, float normalizedTime) const override;
    void Predict(Vec3&, Quat& rot, Vec3&) const override { rot = endRot; }
};

/// Swings to both sides of a rotation, less each time, and comes to rest on it.
class RotationSwingTween final : public Tween {
public:
    Quat shakeAmount = NoRotation;
    Quat midRotation = NoRotation;
    int numberOfShakes = 0;

    static RotationSwingTween Swing(const Quat& currentRotation, const Quat& amount,
                                    int numberOfShakes);

    void Interpolate(Vec3&, Quat& rot, Vec3&, float normalizedTime) const override;
    void Predict(Vec3&, Quat&, Vec3&) const override {}
};

} // namespace Vemor::Tween

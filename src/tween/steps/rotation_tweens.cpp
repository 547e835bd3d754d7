/*
 * Computes rotations for a turn between two orientations and for a swing that dies away. Both
 * store their quaternions when built and derive the result from them alone, not from the rotation
 * passed in.
 */
#include "tween/steps/rotation_tweens.h"

#include "easing/interpolations.h"

namespace Vemor::Tween {

RotationTween RotationTween::Rotate(const Quat& currentRotation, const Quat& rotationAmount,
                                    Easing::EasingFunction easingFunction) {
    // The amount stands on the left so that it is applied second; swapped, it would turn about the
    // object's own axes.
    return RotateTo(currentRotation, rotationAmount * currentRotation, easingFunction);
}

RotationTween RotationTween::RotateTo(const Quat& currentRotation, const Quat& targetRotation,
                                      Easing::EasingFunction easingFunction) {
    RotationTween step;
    step.startRot = currentRotation;
    step.endRot = targetRotation;
    step.easingFunction = easingFunction;
    return step;
}

void RotationTween::Interpolate(Vec3&, Quat& rot, Vec3&, float normalizedTime) const {
    rot = SlerpUnclamped(startRot, endRot, easingFunction(normalizedTime));
}

RotationSwingTween RotationSwingTween::Swing(const Quat& currentRotation, const Quat& amount,
                                             int numberOfShakes) {
    RotationSwingTween step;
    step.shakeAmount = amount;
    step.midRotation = currentRotation;
    step.numberOfShakes = numberOfShakes;
    return step;
}

void RotationSwingTween::Interpolate(Vec3&, Quat& rot, Vec3&, float normalizedTime) const {
    // At a full 15 degrees, low and high lie 15 degrees to either side. Once the amplitude has
    // faded out both equal midRotation, so the end is the same whichever side the swing is on.
    const Quat amplitude = Slerp(shakeAmount, NoRotation, Easing::SmoothStop2(normalizedTime));
    const Quat low = Inverse(amplitude) * midRotation;
    const Quat high = amplitude * midRotation;
    rot = Slerp(low, high, Interpolations::Swing(normalizedTime, numberOfShakes));
}

} // namespace Vemor::Tween

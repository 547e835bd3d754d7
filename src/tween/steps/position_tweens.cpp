/*
 * Works out positions over a step's normalized time, for straight moves, jumps and shakes. The
 * factories fix the start and end, or the random points, when the step is built, so interpolation
 * only reads stored values and depends on nothing but the time it is given.
 */
#include "tween/steps/position_tweens.h"

#include "easing/interpolations.h"
#include "engine/math/random.h"
#include "tween/steps/shake_samples.h"

namespace Vemor::Tween {

PositionTween PositionTween::Move(const Vec3& currentPos, const Vec3& movement,
                                  Easing::EasingFunction easingFunction) {
    return MoveTo(currentPos, currentPos + movement, easingFunction);
}

PositionTween PositionTween::MoveTo(const Vec3& currentPos, const Vec3& targetPos,
                                    Easing::EasingFunction easingFunction) {
    PositionTween step;
    step.startPos = currentPos;
    step.endPos = targetPos;
    step.easingFunction = easingFunction;
    return step;
}

void PositionTween::Interpolate(Vec3& pos, Quat&, Vec3&, float normalizedTime) const {
    pos = LerpUnclamped(startPos, endPos, easingFunction(normalizedTime));
}

JumpTween JumpTween::Jump(const Vec3& currentPos, const Vec3& jumpMovement) {
    return JumpTo(currentPos, currentPos, jumpMovement);
}

JumpTween JumpTween::JumpTo(const Vec3& currentPos, const Vec3& targetPos,
                            const Vec3& jumpMovement) {
    JumpTween step;
    step.startPos = currentPos;
    step.endPos = targetPos;
    step.jumpMovement = jumpMovement;
    return step;
}

void JumpTween::Interpolate(Vec3& pos, Quat&, Vec3&, float normalizedTime) const {
    // Runs from -1 to 1, so the factor below is 0 at both ends and 1 at half time; at 0.25 it is 1
    // - 0.25 = 0.75.
    const float fromPeak = 2.0f * normalizedTime - 1.0f;
    pos = Lerp(startPos, endPos, normalizedTime) + jumpMovement * (1.0f - fromPeak * fromPeak);
}

ShakePosTween ShakePosTween::Shake(const Vec3& currentPos, float minDistance, float maxDistance,
                                   int nSamples) {
    ShakePosTween step;
    // Each point is offset from currentPos, not from the point before, so the shake cannot drift.
    // Five samples give three draws between two rests.
    step.positions = ShakeSamples(currentPos, nSamples, [&] {
        const Vec3 direction = Random::UnitVector(); // on its own line, to fix the order of draws
        return currentPos + direction * Random::Range(minDistance, maxDistance);
    });
    return step;
}

void ShakePosTween::Interpolate(Vec3& pos, Quat&, Vec3&, float normalizedTime) const {
    pos = Interpolations::Sample(positions, normalizedTime);
}

} // namespace Vemor::Tween

#pragma once

#include "easing/easing.h"
#include "tween/steps/tween.h"

#include <vector>

namespace Vemor::Tween {

/// A straight move, which overshoots where its curve does.
class PositionTween final : public Tween {
public:
    Vec3 startPos{};
    Vec3 endPos{};
    Easing::EasingFunction easingFunction;

    static PositionTween Move(const Vec3& currentPos, const Vec3& movement,
                              Easing::EasingFunction easingFunction);
    static PositionTween MoveTo(const Vec3& currentPos, const Vec3& targetPos,
                                Easing::EasingFunction easingFunction);

    void Interpolate(Vec3& pos, Quat&, Vec3&, float normalizedTime) const override;
    void Predict(Vec3& pos, Quat&, Vec3&) const override { pos = endPos; }
};

/// An even, straight move with a parabola on top.
class JumpTween final : public Tween {
public:
    Vec3 startPos{};
    Vec3 endPos{};
    Vec3 jumpMovement{}; // the offset from the straight line at half time

    static JumpTween Jump(const Vec3& currentPos, const Vec3& jumpMovement);
    static JumpTween JumpTo(const Vec3& currentPos, const Vec3& targetPos,
                            const Vec3& jumpMovement);

    void Interpolate(Vec3& pos, Quat&, Vec3&, float normalizedTime) const override;
    void Predict(Vec3& pos, Quat&, Vec3&) const override { pos = endPos; }
};

/// Visits random points around a position, in straight lines, and ends where it began.
class ShakePosTween final : public Tween {
public:
    std::vector<Vec3> positions;

    /// `nSamples` counts the start and the end too, and must be positive.
    static ShakePosTween Shake(const Vec3& currentPos, float minDistance, float maxDistance,
                               int nSamples);

    void Interpolate(Vec3& pos, Quat&, Vec3&, float normalizedTime) const override;
    void Predict(Vec3&, Quat&, Vec3&) const override {}
};

} // namespace Vemor::Tween

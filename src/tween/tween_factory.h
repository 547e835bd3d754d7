#pragma once

#include "easing/easing.h"
#include "ecs/entity.h"
#include "engine/math/quaternion.h"
#include "tween/tween_comp.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vemor::Tween {

/// Builds a sequence of steps for one entity, each starting when and where the one before it ends:
///
///     TweenExtensions::Tween(entity, false)
///         .MoveTo(1.0f, goal, Easing::Linear)
///         .DestroyEntity()
///         .Start();
///
/// Durations are seconds. Builders started on one entity share its timeline and its clock, so those
/// started in the same frame run side by side, and a later one joins partway through.
class [[nodiscard]] TweenFactory {
public:
    /// Reads the entity's pose now, from its TransformComp. The scale is always the local one.
    static TweenFactory CreateFactory(Entity entity, bool isLocal);

    TweenFactory(TweenFactory&&) = default;
    TweenFactory& operator=(TweenFactory&&) = default;

    // The steps themselves are described in tween/steps.
    TweenFactory& Move(const Vec3& movement, float duration, Easing::EasingFunction easingFunction);
    TweenFactory& MoveTo(float duration, const Vec3& targetPos,
                         Easing::EasingFunction easingFunction);
    TweenFactory& Rotate(const Quat& deltaRot, float duration,
                         Easing::EasingFunction easingFunction);
    TweenFactory& RotateTo(float duration, const Quat& targetRotation,
                           Easing::EasingFunction easingFunction);
    TweenFactory& Scale(const Vec3& scaleAmount, float duration,
                        Easing::EasingFunction easingFunction);
    TweenFactory& ScaleTo(float duration, const Vec3& targetScale,
                          Easing::EasingFunction easingFunction);
    TweenFactory& RotateSwing(const Quat& amount, float duration, int numberOfShakes);
    TweenFactory& ShakePosition(float minDistance, float maxDistance, float duration, int nSamples);
    TweenFactory& ShakeScale(float minScaleDif, float maxScaleDif, float duration, int nSamples);
    TweenFactory& Jump(const Vec3& jumpMovement, float duration);
    TweenFactory& JumpTo(const Vec3& endPos, const Vec3& jumpMovement, float duration);

    /// The action runs before that frame's pose is written to the object. It may start tweens on
    /// any entity and destroy any entity, its own included.
    TweenFactory& AddCallback(std::function<void(Entity)> action);
    TweenFactory& DestroyEntity();
    TweenFactory& UnbindEntity();
    TweenFactory& Wait(float duration);

    /// Hands the steps to the entity's timeline. The builder is spent afterwards.
    void Start();

private:
    struct TweenState {
        Entity entity;
        bool isLocal = false;
        float currentTime = 0.0f; // where the next step starts

        // The pose predicted for that time.
        Vec3 currentPos{};
        Quat currentRot = NoRotation;
        Vec3 currentScale{};
    };

    TweenFactory(Entity e, bool isLocal) { Setup(e, isLocal); }

    void Setup(Entity e, bool isLocal);
    void AddTween(std::shared_ptr<Tween> tween, float startTime, float endTime);
    template <class Step>
    TweenFactory& AddTween(Step step, float duration);
    static void Release(TweenFactory& tweenFactory);

    /// Spent builders, kept for the storage of their lists. They hold no step and no entity.
    static std::vector<TweenFactory> Pool;

    std::vector<std::shared_ptr<Tween>> tweens; // in building order
    TweenState state;
};

} // namespace Vemor::Tween

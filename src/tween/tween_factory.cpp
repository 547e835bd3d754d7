/*
 * Turns a chain of builder calls into timed steps on an entity's timeline. The builder carries a
 * clock and a predicted pose: each step is created from that pose, and AddTween then advances
 * both, so a later call sees where the earlier ones will have left the entity. Nothing reaches the
 * entity until Start, which schedules the steps and gives the emptied builder to a shared pool,
 * from which CreateFactory takes it again.
 */
#include "tween/tween_factory.h"

#include "bridge/binding/transform_comp.h"
#include "ecs/world.h"
#include "tween/steps/action_tweens.h"
#include "tween/steps/position_tweens.h"
#include "tween/steps/rotation_tweens.h"
#include "tween/steps/scale_tweens.h"

#include <algorithm>
#include <utility>

namespace Vemor::Tween {

std::vector<TweenFactory> TweenFactory::Pool;

TweenFactory TweenFactory::CreateFactory(Entity entity, bool isLocal) {
    if (Pool.empty()) {
        return {entity, isLocal};
    }
    TweenFactory factory = std::move(Pool.back());
    Pool.pop_back();
    factory.Setup(entity, isLocal);
    return factory;
}

void TweenFactory::Setup(Entity e, bool isLocal) {
    const Transform& transform = TransformOf(e);
    // Replaces the whole state; currentTime is not named here and so goes back to 0.
    state = {.entity = e,
             .isLocal = isLocal,
             .currentPos = isLocal ? transform.LocalPosition() : transform.Position(),
             .currentRot = isLocal ? transform.LocalRotation() : transform.Rotation(),
             .currentScale = transform.LocalScale()};
}

void TweenFactory::AddTween(std::shared_ptr<Tween> tween, float startTime, float endTime) {
    tween->startTime = startTime;
    tween->endTime = state.currentTime = endTime;
    // Predicting now, not at playback, gives the next step its start: after a Move by 5 from 0, a
    // further Move by 5 is built from 5 to 10.
    tween->Predict(state.currentPos, state.currentRot, state.currentScale);
    tweens.push_back(std::move(tween));
}

template <class Step>
TweenFactory& TweenFactory::AddTween(Step step, float duration) {
    AddTween(std::make_shared<Step>(std::move(step)), state.currentTime,
             state.currentTime + duration);
    return *this;
}

TweenFactory& TweenFactory::Move(const Vec3& movement, float duration,
                                 Easing::EasingFunction easingFunction) {
    return AddTween(PositionTween::Move(state.currentPos, movement, easingFunction), duration);
}

TweenFactory& TweenFactory::MoveTo(float duration, const Vec3& targetPos,
                                   Easing::EasingFunction easingFunction) {
    return AddTween(PositionTween::MoveTo(state.currentPos, targetPos, easingFunction), duration);
}

TweenFactory& TweenFactory::Rotate(const Quat& deltaRot, float duration,
                                   Easing::EasingFunction easingFunction) {
    return AddTween(RotationTween::Rotate(state.currentRot, deltaRot, easingFunction), duration);
}

TweenFactory& TweenFactory::RotateTo(float duration, const Quat& targetRotation,
                                     Easing::EasingFunction easingFunction) {
    return AddTween(RotationTween::RotateTo(state.currentRot, targetRotation, easingFunction),
                    duration);
}

TweenFactory& TweenFactory::Scale(const Vec3& scaleAmount, float duration,
                                  Easing::EasingFunction easingFunction) {
    return AddTween(ScaleTween::Scale(state.currentScale, scaleAmount, easingFunction), duration);
}

TweenFactory& TweenFactory::ScaleTo(float duration, const Vec3& targetScale,
                                    Easing::EasingFunction easingFunction) {
    return AddTween(ScaleTween::ScaleTo(state.currentScale, targetScale, easingFunction), duration);
}

TweenFactory& TweenFactory::RotateSwing(const Quat& amount, float duration, int numberOfShakes) {
    return AddTween(RotationSwingTween::Swing(state.currentRot, amount, numberOfShakes), duration);
}

TweenFactory& TweenFactory::ShakePosition(float minDistance, float maxDistance, float duration,
                                          int nSamples) {
    // The random points are drawn here, while building, not during playback.
    return AddTween(ShakePosTween::Shake(state.currentPos, minDistance, maxDistance, nSamples),
                    duration);
}

TweenFactory& TweenFactory::ShakeScale(float minScaleDif, float maxScaleDif, float duration,
                                       int nSamples) {
    return AddTween(ShakeScaleTween::Shake(state.currentScale, minScaleDif, maxScaleDif, nSamples),
                    duration);
}

TweenFactory& TweenFactory::Jump(const Vec3& jumpMovement, float duration) {
    return AddTween(JumpTween::Jump(state.currentPos, jumpMovement), duration);
}

TweenFactory& TweenFactory::JumpTo(const Vec3& endPos, const Vec3& jumpMovement, float duration) {
    return AddTween(JumpTween::JumpTo(state.currentPos, endPos, jumpMovement), duration);
}

TweenFactory& TweenFactory::AddCallback(std::function<void(Entity)> action) {
    // With no duration the step starts and ends at the current time, and Schedule keeps it ahead
    // of the step added next, which has the same start.
    return AddTween(TweenCallback(std::move(action)), 0.0f);
}

TweenFactory& TweenFactory::DestroyEntity() {
    return AddTween(DestroyEntityTween::DestroyEntity(), 0.0f);
}

TweenFactory& TweenFactory::UnbindEntity() {
    return AddTween(UnbindEntityTween::Unbind(), 0.0f);
}

TweenFactory& TweenFactory::Wait(float duration) {
    // Adds no step, only a gap before the next one.
    state.currentTime += duration;
    return *this;
}

// Step times count from the timeline's zero, not from this call. On a clock that already reads
// 0.8, a first move of 1 second is overdue and has 0.2 seconds left.
void TweenFactory::Start() {
    TweenComp& timeline = state.entity.AddComponent<TweenComp>();
    // The marker belongs to the entity, not to the steps, so it also covers those of other
    // builders.
    if (state.isLocal) {
        state.entity.AddComponent<LocalTweenComp>();
    }
    for (std::shared_ptr<Tween>& step : tweens) {
        timeline.Schedule(std::move(step));
    }
    // The steps alone would miss a closing Wait: a move of 1 second and Wait(0.5) leave 1.0 after
    // scheduling, raised to 1.5 here.
    timeline.totalTweenDuration = std::max(timeline.totalTweenDuration, state.currentTime);
    Release(*this);
}

void TweenFactory::Release(TweenFactory& tweenFactory) {
    // Clearing keeps the list's storage for reuse; Start has left only null pointers in it.
    tweenFactory.tweens.clear();
    tweenFactory.state = {};
    Pool.push_back(std::move(tweenFactory));
}

} // namespace Vemor::Tween

#pragma once

#include "tween/steps/tween.h"

#include <functional>
#include <utility>

namespace Vemor::Tween {

/// Base of the steps that leave the pose alone and do all their work on completion.
class ActionTween : public Tween {
public:
    void Interpolate(Vec3&, Quat&, Vec3&, float) const final {}
    void Predict(Vec3&, Quat&, Vec3&) const final {}
};

class TweenCallback final : public ActionTween {
public:
    std::function<void(Entity)> onComplete; // may be empty

    explicit TweenCallback(std::function<void(Entity)> onComplete)
        : onComplete(std::move(onComplete)) {}

    void OnComplete(Entity entity) override;
};

class DestroyEntityTween final : public ActionTween {
public:
    static DestroyEntityTween DestroyEntity() { return {}; }

    void OnComplete(Entity entity) override;
};

/// Ends the entity but leaves its object in the scene.
class UnbindEntityTween final : public ActionTween {
public:
    static UnbindEntityTween Unbind() { return {}; }

    void OnComplete(Entity entity) override;
};

} // namespace Vemor::Tween

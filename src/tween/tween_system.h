#pragma once

#include "bridge/binding/transform_comp.h"
#include "ecs/system.h"
#include "tween/tween_comp.h"

namespace Vemor::Tween {

/// Plays every timeline, first those in world space and then the local ones, and removes each once
/// it is over.
class TweenSystem final : public System {
public:
    void Update() override;

private:
    void Play(Entity entity, bool isLocal);

    /// One frame of one timeline, applied to the pose passed in.
    static void UpdateTween(Entity tweenEntity, TweenComp& tweenComp, Vec3& pos, Quat& rotation,
                            Vec3& scale);

    Injected<Filter<TransformComp, TweenComp>::Exclude<LocalTweenComp>> tweenFilter{this};
    Injected<Filter<TransformComp, TweenComp, LocalTweenComp>> tweenLocalFilter{this};
};

} // namespace Vemor::Tween

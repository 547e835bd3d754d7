#include "tween/tween_system.h"

#include "bridge/binding/game_object_entity.h"
#include "bridge/find_component.h"
#include "engine/core/frame_time.h"
#include "tween/steps/tween.h"

#include <utility>

namespace Vemor::Tween {
namespace {

/// True when a completion action has taken the view from `entity` and another one has it now, as
/// can happen at once to a pooled view.
bool WasHandedOn(const TransformComp& view, Entity entity) {
    const GameObjectEntity* binding = view.gameObjectEntity.Get();
    return binding && binding->entity != entity && binding->entity.IsAlive();
}

} // namespace

void TweenSystem::Update() {
    for (int i : *tweenFilter) {
        Play(tweenFilter->GetEntity(i), false);
    }
    for (int i : *tweenLocalFilter) {
        Play(tweenLocalFilter->GetEntity(i), true);
    }
}

void TweenSystem::Play(Entity entity, bool isLocal) {
    TweenComp* timeline = FindComponent<TweenComp>(entity);
    const TransformComp* viewComp = FindComponent<TransformComp>(entity);
    if (!timeline || !viewComp || entity.HasComponent<LocalTweenComp>() != isLocal) {
        return; // an earlier row's completion action took it out of this pass
    }
    if (!viewComp->transform) {
        return; // the view has gone ahead of its entity, and the timeline waits as if it had none
    }

    const TransformComp view = *viewComp; // the last pose is written even if the entity ends
    Transform& transform = *view.transform;
    Vec3 pos = isLocal ? transform.LocalPosition() : transform.Position();
    Quat rotation = isLocal ? transform.LocalRotation() : transform.Rotation();
    Vec3 scale = transform.LocalScale();

    UpdateTween(entity, *timeline, pos, rotation, scale);
    if (!view.transform || WasHandedOn(view, entity)) {
        return;
    }

    transform.SetLocalScale(scale);
    if (isLocal) {
        transform.SetLocalPosition(pos);
        transform.SetLocalRotation(rotation);
    } else {
        transform.SetPose(pos, rotation);
    }
}

void TweenSystem::UpdateTween(Entity tweenEntity, TweenComp& tweenComp, Vec3& pos, Quat& rotation,
                              Vec3& scale) {
    TweenComp* timeline = &tweenComp;
    timeline->Advance(Time::Delta());

    for (int i = 0; i < Count(timeline->activeTweens);) {
        auto& active = timeline->activeTweens;
        if (const Tween& step = *active[i]; timeline->time < step.endTime) {
            const float progress =
                (timeline->time - step.startTime) / (step.endTime - step.startTime);
            step.Interpolate(pos, rotation, scale, progress);
            ++i;
            continue;
        }

        // The action may move or reset the timeline, so the step is held here while it runs and
        // the timeline is looked up again afterwards.
        const std::shared_ptr<Tween> completed = std::move(active[i]);
        active.erase(active.begin() + i); // in order, so that no action overtakes an earlier one
        completed->Interpolate(pos, rotation, scale, 1.0f);
        completed->OnComplete(tweenEntity);
        timeline = FindComponent<TweenComp>(tweenEntity);
        if (!timeline) {
            return;
        }
    }

    if (timeline->IsOver()) {
        tweenEntity.RemoveComponent<TweenComp>();
    }
}

} // namespace Vemor::Tween

#include "bridge/systems/destroy_system.h"

#include "bridge/binding/pool_manager.h"
#include "bridge/systems/countdown.h"
#include "engine/math/frustum.h"
#include "engine/render/camera.h"

namespace Vemor::VemorEcsEngineIntegration::Systems {

void DestroySystem::Update() {
    DestroyOutOfView();

    for (int i : *destroyedFilter) {
        destroyedFilter->GetEntity(i).Destroy();
    }
    for (int i : *destroyLaterFilter) {
        if (CountDown(destroyLaterFilter->Get1(i).lifeTime)) {
            destroyLaterFilter->GetEntity(i).Destroy();
        }
    }

    // The effects come last, so that no countdown of this run ends one before it is drawn. The
    // filters of these two passes share no entity with those of the two above.
    for (int i : *destroyedWithEffectFilter) {
        CreateEffect(destroyedWithEffectFilter->Get3(i), destroyedWithEffectFilter->Get2(i));
        destroyedWithEffectFilter->GetEntity(i).Destroy();
    }
    for (auto& timed = *destroyLaterWithEffectFilter; int i : timed) {
        if (CountDown(timed.Get1(i).lifeTime)) {
            CreateEffect(timed.Get3(i), timed.Get2(i));
            timed.GetEntity(i).Destroy();
        }
    }
}

void DestroySystem::DestroyOutOfView() {
    const auto camera = Camera::Main();
    if (!camera || destroyOutOfScreenFilter->IsEmpty()) {
        return;
    }
    const Frustum view = camera->ViewFrustum();
    for (int i : *destroyOutOfScreenFilter) {
        // A view may have gone ahead of its entity, and with it the place to test.
        if (const Transform* transform = destroyOutOfScreenFilter->Get1(i).transform.Get()) {
            const Vec3 size = destroyOutOfScreenFilter->Get2(i).boundSize;
            if (!view.Touches(Bounds::FromSize(transform->Position(), size))) {
                destroyOutOfScreenFilter->GetEntity(i).Destroy();
            }
        }
    }
}

void DestroySystem::CreateEffect(TransformComp destroyedEntityTransformComp,
                                 DestroyEffectComp effectComp) {
    if (!destroyedEntityTransformComp.transform) {
        return; // the view has gone ahead of its entity, and with it the place for the effect
    }
    const Transform& origin = *destroyedEntityTransformComp.transform;
    GameObjectEntity& view = PoolManager::GetPool(effectComp.effectViewPrefab).GetView();

    const Entity effect = world->NewEntity();
    view.Bind(effect);
    float& lifeTime = effect.AddComponent<DestroyLaterComp>().lifeTime;
    lifeTime = effectComp.effectLifeTime;
    CountDown(lifeTime); // this frame, which draws it, is the first of its life

    view.GetTransform().SetPose(origin.TransformPoint(effectComp.effectLocalPos),
                                origin.Rotation() * Euler(effectComp.effectLocalRotation));
    view.Owner().SetActive(true);
}

} // namespace Vemor::VemorEcsEngineIntegration::Systems

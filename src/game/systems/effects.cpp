/*
 * Starts scale animations by setting the first scale at once and tweening to 1.
 */
#include "game/systems/effects.h"

#include "tween/tween_extensions.h"

namespace VemorGame::Effects {

void ScaleFrom(Entity entity, float from, float duration, Easing::EasingFunction easing) {
    TransformOf(entity).SetLocalScale(Vec3(from));
    TweenExtensions::Tween(entity, false).ScaleTo(duration, Vec3(1.0f), easing).Start();
}

void GeneratorScaleEffect(Entity generatorEntity) {
    constexpr float Duration = 0.25f;
    // Removed before the new tween starts, so that an older one cannot keep driving the transform
    // alongside it.
    generatorEntity.RemoveComponent<TweenComp>();
    ScaleFrom(generatorEntity, PunchScale, Duration, Easing::SmoothStart2);
}

} // namespace VemorGame::Effects
